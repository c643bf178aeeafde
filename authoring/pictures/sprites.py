"""Writes the avatars and the brand sprites with their manifests."""

import json

import numpy as np
from PIL import Image

import logo
import svg
from portraits import cast, emblems, portrait
from stage import film

AVATAR_SIZE, AVATAR_PIXELS = 420, 640
CALLER_SIZE = 260
PLACEHOLDER_SIZE = (640, 480)


def _write_manifest(folder, entries):
    lines = (f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in entries.items())
    (folder / "manifest.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


def _grained(drawing, view, pixels):
    return film.printed(np.asarray(svg.render(drawing, view, pixels).convert("RGB")) / 255, grain=0.011)


def write_avatars(folder):
    drawings = {name: portrait.portrait(look) for name, look in cast.AVATARS.items()} | emblems.avatars()
    entries = {}
    for name, drawing in drawings.items():
        _grained(drawing, portrait.FRAME, AVATAR_PIXELS).save(folder / f"spr_avatar_{name}.jpg", quality=88, subsampling=0)
        entries[f"spr_avatar_{name}"] = {"size": [AVATAR_SIZE] * 2}
    round_caller = svg.clipped(emblems.caller(), "M-169 18a169 169 0 1 0 338 0a169 169 0 1 0-338 0")
    svg.render(round_caller, portrait.FRAME, CALLER_SIZE * 2).save(folder / "spr_avatar_caller.png", optimize=True)
    _write_manifest(folder, entries | {"spr_avatar_caller": {"size": [CALLER_SIZE] * 2}})


def _placeholder():
    """The valley in fog, behind the outline of a picture that did not arrive."""
    hills = "".join(
        svg.shape(f"M-20 {y}L110 {y - 60 + k}L230 {y - 10}L380 {y - 70 - k}L520 {y - 5}L660 {y - 50}V500H-20Z", colour)
        for y, k, colour in ((300, 30, "#6b7898"), (370, -30, "#55617f"), (450, 20, "#3d4763"))
    )
    icon = (
        svg.rect(-84, -64, 168, 128, "none", 18, stroke="#fff", stroke_width=9)
        + svg.line("M-80 40L-30-8L10 30L36 8L80 44", "#fff", 9)
        + svg.disc(38, -28, 13, "#fff")
    )
    drawing = svg.shaded("M0 0H640V480H0Z", "#566385", "#a7b1c8") + svg.soft(hills, 4) + svg.placed(icon, 320, 230)
    return _grained(drawing, (0, 0, *PLACEHOLDER_SIZE), max(PLACEHOLDER_SIZE))


def write_brand(folder):
    (folder / "s_ui_intro_logo.svg").write_text(logo.document() + "\n")
    _placeholder().save(folder / "spr_photo_placeholder.jpg", quality=88)
    _write_manifest(
        folder,
        {
            "s_ui_intro_logo": {"size": list(logo.SIZE)},
            "spr_photo_placeholder": {"size": list(PLACEHOLDER_SIZE), "origin": [0, 0]},
        },
    )


def avatar_sheet(folder, cell=150, columns=10):
    """Every avatar cut round, as the game shows it."""
    files = sorted(folder.glob("spr_avatar_*"))
    sheet = Image.new("RGB", (columns * cell, -(-len(files) // columns) * cell), "white")
    mask = svg.render(svg.disc(50, 50, 47, "#fff"), (0, 0, 100, 100), cell)
    for i, file in enumerate(files):
        sheet.paste(Image.open(file).resize((cell, cell), Image.LANCZOS), (i % columns * cell, i // columns * cell), mask)
    return sheet
