"""Close views of paper and hands."""

import math

import numpy as np

from portraits import cast, face, portrait
from props import crayon, drawings
from props.outdoors import WARM
from stage import patterns
from stage.model import LANDSCAPE, PORTRAIT, Camera, Stage
from svg import INK, line, placed, rect, shaded, shape, text, with_shadow

GLOVE, SLEEVE = "#7fa9d6", "#55585f"
LOCK = "#6a3e22"


def _between(seconds, *keys):
    """Eases through (time, value) keys."""
    times, values = zip(*keys)
    whole, part = divmod(float(np.interp(seconds, times, range(len(keys)))), 1)
    return float(np.interp(whole + part * part * (3 - 2 * part), range(len(keys)), values))


def _from_above(drawing_at, surface, size=LANDSCAPE, light="#fff0d8"):
    """A table under a lamp, with a drawing that fills the picture; its longer side is 480 units."""
    view = (0, 0, size[0] / 2, size[1] / 2)

    def action(stage, seconds):
        stage.decal(drawing_at(seconds), view, 0, 0.002, 0, view[3] / 1000, 1300)

    stage = Stage(Camera((0, 0.6, 0), (0, 0, 0), 43), size, ambient="#6c6c7c", focus=0.6, fog=0, action=action)
    stage.floor(-1, 1, 0, -1, 1, surface)
    stage.lamp((-0.2, 0.5, 0.15), light, 0.8, (0, 0, 0), 105, haze=0)
    return stage


def _table(colour):
    grain = "".join(f"M0 {y}q120 {y * 7 % 13 - 6} 240 0t240 0" for y in range(0, 480, 7))
    return rect(0, 0, 480, 480, colour) + line(grain, INK, 1.2, 0.13) + line("M0 96H480M0 230H480M0 364H480", INK, 2, 0.4)


def _on_table(paper, turn):
    return _table("#96683e") + placed(with_shadow(rect(0, 0, 400, 300, "#fff"), 3, 4, 4) + paper, 42, 28, turn=turn)


def photo_heily_drawing():
    crayons = with_shadow(
        placed(crayon.stick(crayon.GREEN), 456, 190, turn=44) + placed(crayon.stick(crayon.RED), 250, 346, turn=-48), 2, 3, 2
    )
    return _from_above(lambda seconds: _on_table(crayon.sheet(crayon.night_visitor())[0], 1.5) + crayons, "#96683e")


def video_haily_draw_picture():
    def drawing_at(seconds):
        paper, tip = crayon.sheet(crayon.black_water(), min(seconds / 4.2, 1))
        return _on_table(paper + (with_shadow(placed(crayon.stick(crayon.BLACK), *tip), 4, 6, 2) if seconds < 4.2 else ""), -1)

    stage = _from_above(drawing_at, "#96683e")
    stage.poster = 5
    return stage


def video_heily_draw():
    def drawing_at(seconds):
        paper, (x, y) = crayon.sheet(crayon.car(130, 84), 0.64 + 0.36 * min(seconds / 5.5, 1))
        writing = placed(crayon.stick(crayon.GREEN), x, 100 + (y - 100) * 0.4) + placed(
            drawings.pinching_hand(cast.HELY.skin, cast.HELY.cloth), x + 18, 122 + (y - 100) * 0.4, 8.5, 14
        )
        resting = placed(drawings.flat_hand(cast.HELY.skin, cast.HELY.cloth, banded_nails=True), 78, 276, 12, 14)
        return _on_table(paper + with_shadow(writing + resting, 5, 6, 4), 0)

    return _from_above(drawing_at, "#96683e")


def _packet(number):
    return (
        shaded("M-24-16H24V16H-24Z", "#f1f4f8", "#9aa3b0", "#dfe4ea", across=True)
        + rect(-10, -10, 20, 20, "#fffaf0")
        + text(0, 6, str(number), 16, INK)
    )


def video_hairs_2():
    ruler = (
        rect(40, 256, 400, 40, "#e9cf7c", 2)
        + line("".join(f"M{50 + i * 6} 256v{14 if i % 5 == 0 else 7}" for i in range(64)), INK, 1)
        + "".join(text(50 + i * 30, 286, str(i), 12, INK) for i in range(13))
    )
    box = (
        rect(176, 24, 280, 112, "#8a6a44", 4)
        + rect(184, 32, 264, 96, "#3d2c1c")
        + "".join(placed(_packet(i + 1), 212 + i % 5 * 52, 58 + i // 5 * 44) for i in range(8))
    )

    def drawing_at(seconds):
        fold, carry = _between(seconds, (2.7, 0), (3.7, 1)), _between(seconds, (4, 0), (5.2, 1))
        x, y = 170 + 198 * carry, _between(seconds, (0, 180), (1.4, 228)) * (1 - carry) + 102 * carry
        half = 124 - 100 * fold
        foil = shaded(f"M{170 - half} 202h{2 * half}v50h{-2 * half}Z", "#f1f4f8", "#aab2be", "#e6eaef", "#9aa3b0", across=True)
        lock = placed(drawings.lock_of_hair(LOCK), x - half + 22, y, 17 * half / 124, -90)
        held = foil + lock if fold < 1 else placed(_packet(9), x, y)
        hands = placed(drawings.pinching_hand(GLOVE, SLEEVE), x + half - 6, y + 6, 8, -14) + placed(
            drawings.pinching_hand(GLOVE, SLEEVE), 176 - half - 60 * carry, 232 + 30 * carry, 8, -16, flip=True
        )
        return _table("#4c6a62") + with_shadow(box + ruler + held, 2, 3, 2) + with_shadow(hands, 6, 8, 4)

    return _from_above(drawing_at, "#4c6a62", light="#f4f8ff")


def video_hairs_1():
    def action(stage, seconds):
        cut, tied = _between(seconds, (2.8, 0), (3.6, 1)), seconds > 4.2
        x, y = 2 - 3 * cut, 1 + 4 * cut
        wind = seconds * 9
        tool = placed(drawings.scissors(_between(seconds, (0, 22), (1.2, 6), (2.2, 24), (2.8, 0))), 5 + 26 * cut, -1.5) + placed(
            drawings.pinching_hand(GLOVE, SLEEVE), 9 + 26 * cut, -1, 0.9, -10
        )
        reach = x + 5 + math.cos(wind) + 22 * _between(seconds, (3.6, 1), (4.1, 0)), y + 1 + math.sin(wind)
        thread = line(f"M{x} {y - 2}L{reach[0]} {reach[1]}", "#f4ead6", 0.14) * tied + placed(
            drawings.pinching_hand(GLOVE, SLEEVE), *reach, 0.9
        )
        drawing = (
            placed(drawings.lock_of_hair("#5a3418", tied), x, y - 4.5, 1.15)
            + placed(drawings.pinching_hand(GLOVE, SLEEVE), x - 0.4, y + 2, 0.9, 10, flip=True)
            + (tool if cut < 1 else thread)
        )
        stage.cutout(drawing, (-20, -24, 40, 52), 0, 1.25, 0.56, 0.52, 1100)

    stage = Stage(
        Camera((0.01, 1.56, 0), (0.01, 1.55, 1), 46), PORTRAIT, ambient="#343a54", focus=0.56, defocus=1.6, fog=0, action=action
    )
    stage.wall(-2, 2, 0, 3, 1.6, "#5a5048", pattern=patterns.wallpaper)
    sitter = cast.woman(hair="bun", hair_colour="#5a3418")
    strands = line(
        "".join(f"M{x * 0.7} {72 - x * x / 110}Q{x * 1.35} -10 {x * 0.2 - 10} -96" for x in range(-60, 61, 8)),
        "#8a5a30",
        1.2,
        0.6,
    )
    nape = (
        shape("M-32 90Q-34 122-66 130V200H66V130Q34 122 32 90Z", face.shade_of(sitter))
        + portrait.back_of_head(sitter)
        + strands
        + shape("M-62 126Q0 190 62 126C150 140 176 170 180 330H-180C-176 170-150 140-62 126Z", "#5a3a4c")
    )
    stage.cutout(nape, (-190, -170, 380, 500), 0.015, 1.26, 0.6, 0.62, 1500, rounded=True)
    stage.lamp((0.45, 1.75, 0.1), WARM, 0.95, haze=0)
    stage.lamp((-0.4, 1.6, 1.2), "#6f8fe0", 0.7, haze=0)
    return stage
