#!/usr/bin/python3
"""Builds data/levels/ from the designs in groups/ and the turn budgets in turns.txt."""

import argparse
import sys
from pathlib import Path

from converter.level_file import level_files
from converter.source import DesignError, read_designs, read_turns

HERE = Path(__file__).resolve().parent
GROUPS = HERE / "groups"
TURNS = HERE / "turns.txt"
ROOT = HERE.parents[1]
LEVELS = ROOT / "data" / "levels"


def stale_files(files, folder):
    return [name for name, text in files.items() if not (folder / name).exists() or (folder / name).read_text() != text]


def write_files(files, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name in stale_files(files, folder):
        (folder / name).write_text(files[name])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if data/levels/ is out of date")
    arguments = parser.parse_args()
    files = level_files(read_designs(GROUPS), read_turns(TURNS))
    if not arguments.check:
        write_files(files, LEVELS)
    elif stale := stale_files(files, LEVELS):
        sys.exit(f"out of date, run authoring/levels/build.py: {' '.join(stale)}")


if __name__ == "__main__":
    try:
        main()
    except DesignError as error:
        sys.exit(str(error))
