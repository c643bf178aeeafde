#!/usr/bin/env python3
"""Checks the include rule of the architecture page against a source tree.

A folder of src/ includes only folders on lower floors, folders on one floor do not know each other, and only
runtime/sdl/ includes SDL. The floors are read from the table under "## Floors" in the page, so the page and the
code cannot drift apart: a folder of src/ that the table does not place is a fault too.

Usage: floors.py PAGE SOURCE_FOLDER            prints a line for each fault; exits 1 if there is one
       floors.py --expect FILE PAGE SOURCE     passes only when the faults are exactly the lines of FILE
"""
import pathlib
import re
import sys

FLOOR_ROW = re.compile(r"^\|\s*(\d+)\s*\|([^|]*)\|")
FOLDER_NAME = re.compile(r"`([a-z_]+)/`")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^SDL(2/|_|\.h)")
SDL_FOLDER = ("runtime", "sdl")
SOURCE_SUFFIXES = {".h", ".cpp"}


def read_floors(page):
    """The floor of each folder, from the first table after the heading "## Floors"."""
    floors = {}
    in_section = False
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            if floors:
                break
            in_section = line.strip() == "## Floors"
            continue
        row = FLOOR_ROW.match(line) if in_section else None
        if row:
            for folder in FOLDER_NAME.findall(row.group(2)):
                floors[folder] = int(row.group(1))
    return floors


def include_faults(source, name, floors, path, number, included):
    """What is wrong with one include of a file in folder `name`, if anything."""
    where = f"{path.relative_to(source.parent)}:{number}"
    if SDL_HEADER.match(included) and path.relative_to(source).parts[:2] != SDL_FOLDER:
        return [f"{where}: {name}/ includes {included}, but only runtime/sdl/ includes SDL"]
    target = included.split("/", 1)[0]
    if "/" not in included or target == name or target not in floors:
        return []
    if floors[target] > floors[name]:
        return [f"{where}: {name}/ (floor {floors[name]}) includes {included} from a higher floor ({floors[target]})"]
    if floors[target] == floors[name]:
        return [f"{where}: {name}/ includes {included}, but folders on floor {floors[name]} do not know each other"]
    return []


def find_faults(page, source):
    floors = read_floors(page)
    if not floors:
        return [f"{page}: no table of floors under \"## Floors\""]
    faults = []
    for folder in sorted(entry for entry in source.iterdir() if entry.is_dir()):
        if folder.name not in floors:
            faults.append(f"{folder.relative_to(source.parent)}/: a folder that {page.name} gives no floor")
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                include = INCLUDE.match(line)
                if include:
                    faults += include_faults(source, folder.name, floors, path, number, include.group(1))
    return faults


def main(arguments):
    expected = None
    if arguments[:1] == ["--expect"] and len(arguments) == 4:
        expected = pathlib.Path(arguments[1]).read_text(encoding="utf-8").splitlines()
        arguments = arguments[2:]
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    faults = find_faults(pathlib.Path(arguments[0]), pathlib.Path(arguments[1]))
    if expected is None:
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    if faults == expected:
        return 0
    print("expected these faults:", *expected, "but found these:", *faults, sep="\n")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
