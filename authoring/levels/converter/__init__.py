"""Turns the drawn boards in groups/ into level files."""
