#!/usr/bin/python3
"""Redraws every puzzle sprite, their manifest and the animation table."""

import json
import shutil
from pathlib import Path

import animations
import blocks
import bombs
import creatures
import devices
import dots
import holes
import hud
import specials
import svg

DATA = Path(__file__).resolve().parents[2] / "data"
FOLDER = DATA / "sprites" / "puzzle"


def all_sprites():
    modules = (dots, blocks, creatures, bombs, devices, specials, holes, hud)
    return {name: sprite for module in modules for name, sprite in module.sprites().items()}


def frame_path(name, sprite, index):
    stem = f"{name}_{index}" if len(sprite.frames) > 1 else name
    return FOLDER / (stem + (".svg" if isinstance(sprite.frames[index], str) else ".png"))


def _write_frames(name, sprite):
    for index, frame in enumerate(sprite.frames):
        target = frame_path(name, sprite, index)
        if target.exists():
            raise SystemExit(f"two sprites share the file {target.name}")
        if isinstance(frame, str):
            target.write_text(svg.document(frame, sprite.size))
        else:
            frame.save(target)


def _manifest_line(name, sprite):
    entry = {"size": sprite.size}
    if sprite.origin:
        entry["origin"] = sprite.origin
    if len(sprite.frames) > 1:
        entry["frames"] = len(sprite.frames)
    return f'  "{name}": {json.dumps(entry)}'


def _check_animations(sprites):
    """A piece waits for its one-shot to end, so one that cannot end would hang the level."""
    for system, records in animations.SYSTEMS.items():
        for name, record in records.items():
            sprite = sprites.get(record["sprite_name"])
            if sprite is None:
                raise SystemExit(f"{system} {name}: no sprite {record['sprite_name']}")
            if not record["is_looped"] and (len(sprite.frames) < 2 or record["animation_rate"] <= 0):
                raise SystemExit(f"{system} {name}: a one-shot needs two frames and a rate")


def main():
    sprites = all_sprites()
    _check_animations(sprites)
    shutil.rmtree(FOLDER, ignore_errors=True)
    FOLDER.mkdir(parents=True)
    for name, sprite in sprites.items():
        _write_frames(name, sprite)
    lines = ",\n".join(_manifest_line(name, sprites[name]) for name in sorted(sprites))
    (FOLDER / "manifest.json").write_text(f"{{\n{lines}\n}}\n")
    (DATA / "animations.json").write_text(json.dumps(animations.SYSTEMS, indent=2) + "\n")
    print(f"{len(sprites)} sprites, {sum(len(sprite.frames) for sprite in sprites.values())} frames")


if __name__ == "__main__":
    main()
