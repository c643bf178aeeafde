"""The cemetery, the house on the hill and the relay station."""

import random
from dataclasses import replace

from portraits import cast
from props import outdoors, people, vehicles
from props.drawings import SNOW
from props.outdoors import COLD, IRON, OVERCAST, SODIUM, WARM
from stage import patterns
from stage.model import PORTRAIT, Camera, Stage
from svg import line, shaded

MAST_HEIGHT = 17
VALLEY_DEPTH = 38


def _grave(stage, x, z, kind):
    if kind:
        stage.box(x, 0, z, 0.16, 1.35, 0.14, "#666a72", pattern=patterns.rough)
        stage.box(x, 0.88, z, 0.7, 0.16, 0.15, "#666a72", pattern=patterns.rough)
        stage.box(x, 1.04, z, 0.7, 0.04, 0.16, SNOW)
    else:
        stage.prism(
            [(x - 0.33, 0), (x + 0.33, 0), (x + 0.33, 0.75), (x + 0.17, 0.93), (x - 0.17, 0.93), (x - 0.33, 0.75)],
            z,
            z + 0.15,
            "#585c66",
            pattern=patterns.rough,
        )
        stage.box(x, 0.92, z + 0.07, 0.38, 0.05, 0.18, SNOW)


def photo_funeral_1():
    stage = outdoors.snowfield(
        Camera((0, 1.8, 0.5), (0.1, 1.2, 6), 56), OVERCAST, fog=0.011, focus=6, weather="snow", saturation=0.75
    )
    chance = random.Random(2)
    for i in range(40):
        _grave(stage, chance.uniform(-13, 13), chance.uniform(9, 26), i % 3 == 0)
    _grave(stage, -2.1, 5, 1)
    for x, z, seed in ((-5, 13, 1), (6, 17, 2), (0, 28, 5), (-13, 27, 6)):
        outdoors.tree(stage, x, z, 9, seed)
    with stage.at(0, 0, 5.5, 12):
        stage.box(0, 0, 0, 1.7, 0.35, 0.5, "#23252c")
        stage.prism(
            [(-1, 0.35), (1, 0.35), (1.03, 0.64), (0.94, 0.76), (-0.94, 0.76), (-1.03, 0.64)],
            -0.3,
            0.3,
            "#7c4526",
            pattern=patterns.wood,
        )
        for x in (-0.6, 0, 0.6):
            stage.box(x, 0.48, -0.32, 0.24, 0.03, 0.03, "#e0bb5c")
        stage.lathe(-0.35, 0.76, 0, [(0.15, 0), (0.2, 0.06), (0.15, 0.11), (0, 0.13)], "#b9a27a", pattern=patterns.rough)
        stage.lathe(-0.5, 0.76, -0.06, [(0.16, 0.01), (0, 0.04)], "#8a7250")
    neighbour = cast.woman(hair="lob", outfit="scarf", accent="#59506b", age=0.6)
    mourners = (
        (cast.ROSA, -1.6, 6.5),
        (cast.MICHAEL, -0.6, 7),
        (cast.LIND, 0.55, 6.8),
        (neighbour, -3, 8.4),
        (cast.GREEN_SENIOR, 2.2, 11.5),
    )
    for look, x, z in mourners:
        people.person(
            stage, replace(look, cloth="#1e1f29", smile=-0.5, lids=0.4, tilt=7), x, z, people.UNDER_UMBRELLA, hem=-50, height=1.72
        )
    people.person(stage, cast.BYSTANDER, 1.9, 4.8, people.away(people.UNDER_UMBRELLA), hem=-50)
    outdoors.low_sun(stage, (-14, 16, 0), 0.35)
    return stage


def photo_funeral_2():
    stage = outdoors.snowfield(
        Camera((-1.6, 1.85, -0.6), (-0.5, 1.15, 7), 50), OVERCAST, fog=0.008, focus=8, defocus=1.3, weather="snow"
    )
    with stage.at(0.1, 0, 7.6, 8):
        vehicles.estate(stage, dog=True)
    stage.box(0, 0, 3.6, 14, 0.92, 0.4, "#77726c", pattern=patterns.paving)
    stage.box(0, 0.92, 3.6, 14, 0.06, 0.46, SNOW, pattern=patterns.snow)
    _grave(stage, -3.3, 3, 1)
    for x, z, seed in ((-3.5, 12, 3), (4, 15, 1)):
        outdoors.tree(stage, x, z, 7, seed)
    outdoors.firs(stage, -24, 24, 30, 50, 26)
    outdoors.low_sun(stage, (-10, 12, -12), 0.6)
    return stage


def photo_harvi_house():
    stage = outdoors.snowfield(
        Camera((0, 1.5, 0), (0.9, 5.6, 20), 50),
        size=PORTRAIT,
        focus=20,
        defocus=0.2,
        fog=0.012,
        weather="snow",
        sky=("#55668c", "#111a33"),
    )
    stage.face([(-40, 0, 7), (40, 0, 7), (40, 3, 19), (-40, 3, 19)], SNOW, pattern=patterns.snow)
    with stage.at(-1, 2.9, 24, 12):
        outdoors.house(stage, 7.4, 3, "#6d5f62", lit=(10,))
        stage.lamp((0.9, 7.3, -0.6), WARM, 3, haze=2)
    with stage.at(5, 3, 22):
        glass = shaded("M0 22L20 0L40 22V46H0Z", "#7fa6ad", "#2c4f48") + line(
            "M0 22L20 0L40 22V46H0V22H40M10 11V46M20 0V46M30 11V46M0 34H40", "#dfe6ea", 1.2
        )
        stage.art(glass, (-1, -1, 42, 48), -1.7, 1.7, 0, 3, 0, glow=0.3)
    with stage.at(0.2, 3, 19.6, 16):
        vehicles.estate(stage)
    for side in (-1, 1):
        stage.box(side * 2.25, 0, 6, 0.6, 2.3, 0.6, "#6b6668", pattern=patterns.paving)
        stage.lathe(side * 2.25, 2.3, 6, [(0.48, 0), (0.48, 0.1), (0, 0.4)], SNOW, 8)
        outdoors.tree(stage, side * 8.5 - 1, 28, 16, side + 3)
    outdoors.railing(stage, -1.9, 1.9, 6, 1.7, 0.19)
    stage.cutout(
        line("M0 30Q30 30 50 2Q70 30 100 30M50 2V30M42 22a8 8 0 1 0 16 0a8 8 0 1 0-16 0", IRON, 1),
        (0, 0, 100, 32),
        0,
        1.55,
        6,
        0.62,
    )
    outdoors.bulb(stage, 26, 62, 110, 3, "#e8efff", 2.5)
    stage.lamp((8, 14, 6), COLD, 230, (0, 3, 20), 60, haze=0)
    return stage


def _valley(stage):
    """The town as strings of street lamps."""
    stage.floor(-400, 400, 0, 20, 395, "#3d4866", pattern=patterns.snow)
    outdoors.hills(stage, 380, 70, 3, "#1c2338")
    chance = random.Random(3)
    for _ in range(44):
        with stage.at(chance.gauss(-14, 26), 0, chance.uniform(150, 300), chance.choice((-25, 65))):
            for step in range(chance.randint(4, 10)):
                with stage.at(step * 4.5, 0, 0):
                    outdoors.bulb(stage, 0, 1, 0, chance.uniform(0.3, 0.52), chance.choice((SODIUM, SODIUM, COLD)), 9)
    stage.lamp((-14, 30, 220), SODIUM, 2600, haze=0)


def ridge(camera, **settings):
    def action(stage, seconds):
        lit = seconds % 2 < 1.2
        outdoors.bulb(stage, 1.5, MAST_HEIGHT + 0.2, 21, 0.3, "#ff2414", 70 if lit else 0.25)

    stage = Stage(camera, **(outdoors.NIGHT | {"focus": 20, "defocus": 0.3, "fog": 0.004, "action": action} | settings))
    stage.face([(-40, 0, -5), (40, 0, -5), (40, 0, 31), (-40, 0, 15)], SNOW, pattern=patterns.snow)
    outdoors.firs(stage, -13, -5, 19, 22, 5, 3.4)
    outdoors.firs(stage, 7, 14, 22, 25, 4, 5)
    with stage.at(0, -VALLEY_DEPTH, 0):
        _valley(stage)
    with stage.at(1.5, 0, 21):
        outdoors.mast(stage, MAST_HEIGHT)
    with stage.at(4.6, 0, 17, 20):
        stage.box(0, 0, 1.2, 3, 2.2, 2.4, "#6a7280", pattern=patterns.siding)
        outdoors.roof(stage, 3, 2.2, 2.4, 0.7, "#4c525e")
        outdoors.window(stage, -0.4, 1, 0, True, 1, 0.8)
        stage.lamp((-0.4, 1.5, -0.3), WARM, 9, (-0.4, 0, -2), 110)
    stage.lamp((1.5, MAST_HEIGHT, 20.4), "#ff2a1a", 4, haze=1)
    return stage


def video_snow():
    return ridge(Camera((0, 8.5, -3), (0.6, 7.6, 21), 56), size=PORTRAIT, weather="snow blizzard")
