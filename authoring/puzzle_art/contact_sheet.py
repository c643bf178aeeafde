#!/usr/bin/python3
"""Lays the built sprites out on the board's colour, rasterised by the library that the game uses."""

import argparse
import ctypes
import itertools

from PIL import Image, ImageChops

from build import all_sprites, frame_path
from style import CELL, DOT_COLORS

BOARD_COLOR = "#FEFEFE"
SHEET_WIDTH = 1800
GAP = 4


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


_sdl = ctypes.CDLL("libSDL2_image-2.0.so.0")
_sdl.SDL_RWFromFile.restype = ctypes.c_void_p
_sdl.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)


def rasterise(file, size):
    if file.suffix != ".svg":
        return Image.open(file).resize(size, Image.LANCZOS)
    stream = ctypes.c_void_p(_sdl.SDL_RWFromFile(bytes(file), b"rb"))
    loaded = _sdl.IMG_LoadSizedSVG_RW(stream, *size)
    _sdl.SDL_RWclose(stream)
    if not loaded:
        raise SystemExit(f"cannot rasterise {file}")
    surface = loaded.contents
    data = ctypes.string_at(surface.pixels, surface.pitch * surface.h)
    picture = Image.frombytes("RGBA", (surface.w, surface.h), data, "raw", "RGBA", surface.pitch)
    _sdl.SDL_FreeSurface(loaded)
    return picture


def tinted(picture, color):
    return ImageChops.multiply(picture, Image.new("RGBA", picture.size, color))


def _pictures(name_parts, cell):
    colors = itertools.cycle(DOT_COLORS.values())
    for name, sprite in all_sprites().items():
        if name_parts and not any(part in name for part in name_parts):
            continue
        size = tuple(max(1, side * cell // CELL) for side in sprite.size)
        for index in range(len(sprite.frames)):
            picture = rasterise(frame_path(name, sprite, index), size)
            yield tinted(picture, next(colors)) if sprite.tinted else picture


def lay_out(pictures):
    x = y = bottom = 0
    placed = []
    for picture in pictures:
        if x + picture.width > SHEET_WIDTH:
            x, y = 0, bottom + GAP
        placed.append((picture, (x, y)))
        x, bottom = x + picture.width + GAP, max(bottom, y + picture.height)
    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), BOARD_COLOR)
    for picture, corner in placed:
        sheet.alpha_composite(picture, corner)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("names", nargs="*", help="only the sprites whose name holds one of these")
    parser.add_argument("--cell", type=int, default=CELL, help="the side of a board cell in pixels")
    options = parser.parse_intermixed_args()
    lay_out(_pictures(options.names, options.cell)).save(options.output)


if __name__ == "__main__":
    main()
