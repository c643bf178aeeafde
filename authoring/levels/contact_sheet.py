#!/usr/bin/python3
"""Draws docs/images/levels.png: the opening board of variant 1 of every level, as the game shows it.

The bot plays each level once and keeps a picture of the board it first moves on.
"""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

from build import GROUPS, ROOT
from converter.source import read_designs
from tune import DRIVER

SHEET = ROOT / "docs" / "images" / "levels.png"
COLUMNS = 10
# The part of the game's picture that holds the board, below the goals and above the booster bar.
BOARD_BOX = (0, 110, 640, 1030)
TILE_WIDTH = 160
LABEL_HEIGHT = 18
GAP = 6
BACKGROUND = (255, 255, 255)
INK = (40, 40, 60)


def board_pictures(driver, folder, levels):
    command = [str(driver), "levels", "--seeds", "1", "--jobs", "4", "--pictures", str(folder)]
    command += ["--only", *(f"{level}.1" for level in levels)]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"the bot's plays failed:\n{done.stdout}{done.stderr}")
    return {level: folder / f"{level}.1-1-00.png" for level in levels}


def tile_of(picture):
    board = Image.open(picture).convert("RGB").crop(BOARD_BOX)
    height = round(board.height * TILE_WIDTH / board.width)
    return board.resize((TILE_WIDTH, height), Image.LANCZOS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", type=Path, default=DRIVER, help="the built quendrel-drive")
    arguments = parser.parse_args()
    designs = read_designs(GROUPS)
    with tempfile.TemporaryDirectory() as folder:
        pictures = board_pictures(arguments.driver, Path(folder), [design.number for design in designs])
        tiles = {design.number: tile_of(pictures[design.number]) for design in designs}
    tile_height = max(tile.height for tile in tiles.values()) + LABEL_HEIGHT
    rows = -(-len(designs) // COLUMNS)
    sheet = Image.new("RGB", (COLUMNS * (TILE_WIDTH + GAP) + GAP, rows * (tile_height + GAP) + GAP), BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    for index, design in enumerate(designs):
        left = GAP + index % COLUMNS * (TILE_WIDTH + GAP)
        top = GAP + index // COLUMNS * (tile_height + GAP)
        pen.text((left + 2, top + 2), f"{design.number} {design.name}", fill=INK)
        sheet.paste(tiles[design.number], (left, top + LABEL_HEIGHT))
    SHEET.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(SHEET, optimize=True)


if __name__ == "__main__":
    main()
