"""Landscape, street furniture and buildings, and what the police leave behind."""

import math
import random

import numpy as np

from props import drawings
from props.drawings import SNOW
from stage import patterns
from stage.model import Stage
from svg import INK, darker, disc, line, polyline, rect, shaded, shape, smooth, text

SODIUM, WARM, COLD = "#ffb866", "#ffd096", "#cfe0ff"
IRON, TIMBER = "#1d1f26", "#6b4a33"
NIGHT = {"ambient": "#46567c", "sky": ("#34425f", "#0d1326")}
DUSK = {"ambient": "#6a6f9c", "sky": ("#d99a86", "#2c3566"), "fog": 0.004}
OVERCAST = {"ambient": "#8392b0", "sky": ("#c9c4c2", "#566887"), "fog": 0.004}


def snowfield(camera, mood=None, **settings):
    stage = Stage(camera, **((mood or NIGHT) | settings))
    stage.floor(-300, 300, 0, -40, 390, SNOW, pattern=patterns.snow)
    return stage


def low_sun(stage, position, power=0.55):
    stage.lamp(position, "#ffe9cf", power * sum(c * c for c in position), towards=(0, 0, 6), angle=70, haze=0)


def hills(stage, z, height, seed=0, colour="#39445c"):
    chance = random.Random(seed)
    crest = [
        (x, 34 + 20 * math.sin(x / 70 + seed) + 9 * math.sin(x / 23 + seed * 2) + chance.uniform(-1.2, 1.2))
        for x in range(0, 1001, 4)
    ]
    stage.cutout(shape(polyline(crest) + "V100H0Z", colour), (0, 0, 1000, 100), 0, 0, z, height, 2400)


def tree(stage, x, z, height=8, seed=0):
    stage.cutout(drawings.bare_tree(seed), (-420, -840, 840, 840), x, 0, z, height, 1200)


def firs(stage, left, right, near, far, count, height=8):
    chance = random.Random(count)
    for _ in range(count):
        stage.cutout(
            drawings.fir(),
            (-200, -610, 400, 610),
            chance.uniform(left, right),
            -0.2,
            chance.uniform(near, far),
            height * chance.uniform(0.7, 1.2),
        )


def bulb(stage, x, y, z, radius, colour, glow=6):
    stage.cutout(disc(0, 0, 9, colour), (-10, -10, 20, 20), x, y - radius, z, radius * 2, 64, glow=glow)


def street_lamp(stage, x, z, reach=1.0, power=26, height=4.6):
    stage.rod((x, 0, z), (x, height, z), 0.055, IRON, casts=False)
    stage.rod((x, height, z), (x + reach, height + 0.25, z), 0.04, IRON, casts=False)
    stage.lathe(x + reach, height, z, [(0.26, 0.04), (0.12, 0.2), (0, 0.26)], IRON, 8, casts=False)
    if power:
        stage.lathe(x + reach, height, z, [(0, -0.09), (0.17, 0.03)], WARM, 8, glow=12)
        stage.lamp((x + reach, height, z), SODIUM, power, (x + reach, 0, z), 115)


def railing(stage, left, right, z, height=1.1, gap=0.16, y=0):
    for level in (0.15, height - 0.12):
        stage.rod((left, y + level, z), (right, y + level, z), 0.02, IRON, 4)
    for x in np.arange(left, right + 0.01, gap):
        stage.rod((x, y, z), (x, y + height, z), 0.012, IRON, 4)
        stage.lathe(x, y + height, z, [(0.01, 0), (0.026, 0.03), (0, 0.12)], IRON, 4)


def bench(stage, snowy=True):
    for y in (0.58, 0.72, 0.86):
        stage.box(0, y, 0.25, 1.8, 0.1, 0.04, TIMBER, pattern=patterns.wood)
    stage.box(0, 0.42, 0, 1.8, 0.05, 0.48, TIMBER, pattern=patterns.wood)
    if snowy:
        stage.box(0, 0.47, 0.02, 1.74, 0.05, 0.4, SNOW)
    for x in (-0.78, 0.78):
        stage.box(x, 0, 0.29, 0.06, 0.95, 0.05, IRON)
        stage.box(x, 0, -0.2, 0.06, 0.42, 0.05, IRON)


def window(stage, x, y, z, lit, width=0.9, height=1.35):
    panes = shaded("M0 0H60V90H0Z", *(("#ffb65e", "#ffe0a6") if lit else ("#39465e", "#121624")))
    curtains = shape("M0 0H22Q18 50 0 66ZM60 0H38Q42 50 60 66Z", "#b5532c" if lit else "#3c4050", 0.7)
    bars = line("M0 0H60V90H0ZM30 0V90M0 36H60", "#2a1d18" if lit else "#8c93a0", 4)
    stage.art(panes + curtains + bars, (0, 0, 60, 90), x - width / 2, x + width / 2, y, y + height, z - 0.02, 200, glow=1.3 * lit)
    stage.box(x, y - 0.08, z - 0.07, width + 0.2, 0.08, 0.14, SNOW)


def roof(stage, width, eaves, depth, rise, colour):
    """A gable facing the front at z = 0."""
    half = width / 2
    stage.prism([(-half, eaves), (half, eaves), (0, eaves + rise)], 0, depth, colour, pattern=patterns.siding)
    for edge in (-half - 0.3, half + 0.3):
        stage.prism([(edge, eaves - 0.2), (0, eaves + rise), (0, eaves + rise + 0.22), (edge, eaves)], -0.3, depth + 0.3, SNOW)


def house(stage, width, floors, colour, lit=(), depth=7, first_floor=0):
    """Its front is at z = 0; `lit` numbers the lit windows from the bottom left."""
    height, columns = floors * 2.8 + 0.3, int(width / 1.8)
    stage.box(0, 0, depth / 2, width, height, depth, colour, pattern=patterns.brick)
    roof(stage, width, height, depth, width * 0.42, darker(colour))
    stage.box(width / 4, height, 2, 0.6, width * 0.42 + 0.6, 0.6, colour, pattern=patterns.brick)
    for number in range(first_floor * columns, floors * columns):
        floor, column = divmod(number, columns)
        x = (column + 0.5) * width / columns - width / 2
        if number == 1:
            stage.box(x, 0, 0, 1, 2.2, 0.1, "#27323a", pattern=patterns.boards)
        else:
            window(stage, x, floor * 2.8 + 1, 0, number in lit)


def terrace(stage, count, seed=0, width=5.6):
    """Houses side by side, from the origin to the right."""
    chance = random.Random(seed)
    for i in range(count):
        with stage.at((i + 0.5) * width, 0, chance.uniform(0, 0.3)):
            house(
                stage,
                width,
                chance.choice((2, 2, 3)),
                chance.choice(("#8a5546", "#6f6258", "#94785c", "#5c6470")),
                chance.sample(range(9), 3),
            )


def dye_works(stage, x, z):
    stage.lathe(x, 0, z, [(1.9, 0), (1.2, 26), (1.5, 26.3), (1.5, 27.4)], "#4c3432", 12)
    for bay in range(5):
        left = x - 25 + bay * 4.6
        stage.prism([(left, 0), (left + 4.6, 0), (left + 4.6, 10), (left, 7.5)], z, z + 8, "#40343a")


def mast(stage, height):
    def corner(level, k):
        half = 0.075 * height * (1.06 - level / 10)
        return half * (1, 1, -1, -1)[k % 4], height * level / 10, half * (1, -1, -1, 1)[k % 4]

    for level in range(10):
        for k in range(4):
            stage.rod(corner(level, k), corner(level + 1, k), height / 230, IRON, 4)
            for start, end in ((level, level + 1), (level + 1, level), (level, level)):
                stage.rod(corner(start, k), corner(end, k + 1), height / 480, IRON, 3)
    for level, side in ((0.62, -1), (0.78, 1)):
        dish = disc(0, 0, 10, "#8791a3") + disc(side, 0, 8.6, "#c9d0dc") + disc(2 * side, 0, 1.4, INK)
        stage.cutout(dish, (-10, -10, 20, 20), side * height * 0.045, height * level, -height * 0.05, height * 0.085, 200)


def tape(stage, *posts, height=0.95):
    stripes = rect(0, 0, 400, 10, "#ffd21f") + "".join(shape(f"M{x} 10l8-10h12l-8 10Z", INK) for x in range(0, 400, 40))
    for x, z in posts:
        stage.rod((x, 0, z), (x, height + 0.14, z), 0.018, "#5a5f6a")
    for (x0, z0), (x1, z1) in zip(posts, posts[1:]):
        sagging = [(x0 + (x1 - x0) * k, height - 0.6 * k * (1 - k), z0 + (z1 - z0) * k) for k in np.linspace(0, 1, 9)]
        for (xa, ya, za), (xb, yb, zb) in zip(sagging, sagging[1:]):
            stage.painted([(xa, ya, za), (xb, yb, zb), (xb, yb + 0.075, zb), (xa, ya + 0.075, za)], stripes, (0, 0, 80, 10), 300)


def marker(stage, number, x, z, size=0.26):
    half, face = size * 0.42, rect(0, 0, 42, 50, "#ffcf20") + text(21, 39, str(number), 38, INK, 800)
    for foot, side in ((z - half * 0.8, face), (z + half * 0.8, rect(0, 0, 42, 50, "#ffcf20"))):
        stage.painted(
            [(x - half, 0, foot), (x + half, 0, foot), (x + half, size, z), (x - half, size, z)], side, (0, 0, 42, 50), 400
        )


def body_outline(stage, x, z, turn):
    body = smooth(
        [
            (0, -92),
            (13, -82),
            (9, -64),
            (26, -62),
            (42, -84),
            (52, -80),
            (36, -48),
            (20, -40),
            (21, 0),
            (40, 36),
            (34, 84),
            (21, 84),
            (22, 42),
            (2, 16),
            (-8, 48),
            (-22, 90),
            (-35, 86),
            (-24, 42),
            (-20, 0),
            (-20, -38),
            (-34, -22),
            (-42, 4),
            (-52, 0),
            (-44, -32),
            (-26, -60),
            (-9, -64),
            (-13, -82),
        ]
    )
    with stage.at(x, 0, z, turn):
        stage.decal(line(body, "#d1452c", 4.5), (-60, -100, 120, 200), 0, 0.012, 0, 2.1, casts=False)


def paw_tracks(stage, x, z, turn, count, scale=1.6):
    with stage.at(x, 0, z, turn, scale):
        stage.decal(
            drawings.paw_tracks(count), (-22, -50 * count, 44, 50 * count), 0, 0.004, count / 4, count / 2, 3000, casts=False
        )


def tyre_marks(stage, x, z, turn, length):
    treads = "".join(
        line(f"M{side} 0q-30 {length * 50} 10 {length * 100}", "#76819c", 17, 0.6, stroke_dasharray="1 9")
        + line(f"M{side} 0q-30 {length * 50} 10 {length * 100}", "#8590a8", 11)
        for side in (-70, 70)
    )
    with stage.at(x, 0, z, turn):
        stage.decal(treads, (-110, 0, 220, length * 100), 0, 0.008, length / 2, length, 2600, casts=False)
