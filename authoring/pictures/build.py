#!/usr/bin/python3
"""Rebuilds the avatars, brand sprites, photos and videos in data/, and the contact sheets in docs/images/."""

import os

os.environ["OPENBLAS_NUM_THREADS"] = "1"  # before numpy loads: the work is shared out by process instead

import argparse
import multiprocessing
from functools import partial
from pathlib import Path

from PIL import Image, ImageOps

import clips
import graphics
import sprites
import svg
from scenes import crime, homes, inquiry, meadow, outskirts, tabletops, town
from stage import film

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
PHOTOS, PREVIEWS, VIDEOS = DATA / "photo", DATA / "video_preview", DATA / "videos"
AVATARS, BRAND = DATA / "sprites/avatars", DATA / "sprites/brand"
SHEETS = ROOT / "docs/images"
SCENE_MODULES = (town, crime, meadow, outskirts, inquiry, homes, tabletops)
FILE_NAMES = {"photo_parking_penalty": "photo_parking penalty"}  # the story's name has a space
JPEG_QUALITY = 86


def write_still(scene, path):
    film.photograph(scene()).save(path, quality=JPEG_QUALITY, optimize=True)


def write_graphic(graphic, pixels, path):
    svg.render(*graphic(), pixels).convert("RGB").save(path, quality=JPEG_QUALITY, optimize=True)


def all_jobs():
    """What makes each file or folder, the slowest first."""
    scenes = {name: scene for module in SCENE_MODULES for name, scene in vars(module).items()}
    videos = {name: scene for name, scene in scenes.items() if name.startswith("video_")}
    return {
        VIDEOS / "quendrel_intro_lite_short.ogv": clips.write_intro,
        **{VIDEOS / f"{name}.ogv": partial(clips.write_clip, scene) for name, scene in videos.items()},
        **{PREVIEWS / f"{name}.jpg": partial(write_still, scene) for name, scene in videos.items()},
        **{
            PHOTOS / f"{FILE_NAMES.get(name, name)}.jpg": partial(write_still, scene)
            for name, scene in scenes.items()
            if name.startswith("photo_")
        },
        PHOTOS / "sp_radius.jpg": partial(write_graphic, graphics.sp_radius, 960),
        PHOTOS / "sp_robot.jpg": partial(write_graphic, graphics.sp_robot, 720),
        PHOTOS / "file_image.png": partial(write_graphic, graphics.file_image, 960),
        AVATARS: sprites.write_avatars,
        BRAND: sprites.write_brand,
    }


def run(job):
    path, write = job
    write(path)
    return path.relative_to(ROOT)


def photo_sheet(cell=(228, 190), columns=7):
    files = sorted(PHOTOS.iterdir()) + sorted(PREVIEWS.iterdir())
    sheet = Image.new("RGB", (columns * cell[0], -(-len(files) // columns) * cell[1]), svg.INK)
    for i, file in enumerate(files):
        thumbnail = ImageOps.pad(Image.open(file), (cell[0] - 4, cell[1] - 4), Image.LANCZOS, svg.INK)
        sheet.paste(thumbnail, (i % columns * cell[0] + 2, i // columns * cell[1] + 2))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", help="rebuild only the paths that contain one of these words")
    parser.add_argument("--jobs", type=int, default=2, help="processes to use (default 2)")
    options = parser.parse_args()
    jobs = [
        (path, write)
        for path, write in all_jobs().items()
        if not options.only or any(word in str(path.relative_to(DATA)) for word in options.only)
    ]
    if not jobs:
        parser.error(f"no picture matches {' or '.join(options.only)}")
    for folder in (PHOTOS, PREVIEWS, VIDEOS, AVATARS, BRAND, SHEETS):
        folder.mkdir(parents=True, exist_ok=True)
    with multiprocessing.Pool(options.jobs) as pool:
        for path in pool.imap_unordered(run, jobs):
            print(path, flush=True)
    sprites.avatar_sheet(AVATARS).save(SHEETS / "avatars.jpg", quality=82)
    photo_sheet().save(SHEETS / "photos.jpg", quality=82)


if __name__ == "__main__":
    main()
