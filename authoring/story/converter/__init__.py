"""Turns the story's script and its translations into the files the game reads."""
