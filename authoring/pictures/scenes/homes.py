"""Kitchens, nurseries and a living room."""

import math
import random
from dataclasses import replace

from portraits import cast, hair, portrait
from props import crayon, drawings, indoors, outdoors, overlays, people
from props.drawings import STEEL
from props.outdoors import COLD, WARM
from props.people import limb
from stage import patterns
from stage.model import PORTRAIT, SQUARE, Camera, Stage
from svg import darker, disc, line, mirrored, oval, placed, rect, shaded, shape

STAR = "M0-10L3-3L10-3L4 2L6 9L0 5L-6 9L-4 2L-10-3L-3-3Z"
CRAYONS = (crayon.RED, crayon.BLUE, crayon.GREEN, crayon.YELLOW, crayon.PINK)


def photo_victim_1_social():
    stage = Stage(
        Camera((0, 1.55, 0), (0, 1.54, 1), 46),
        SQUARE,
        ambient="#aaa8b0",
        focus=0.75,
        defocus=1.1,
        fog=0,
        overlay=overlays.social_post(SQUARE, cast.MARTA, 214, 31),
    )
    stage.wall(-3, 3, 0, 3, 1.7, "#cfe3c6", pattern=patterns.plaster)
    for i in range(12):
        picture = placed(crayon.sheet(crayon.doodle(i))[0], 30, 20, turn=i * 5 % 9 - 4)
        stage.cutout(picture, (0, 0, 460, 360), i % 4 * 0.4 - 0.6, 1.05 + i // 4 * 0.32, 1.68, 0.31, 400)
    badge = (
        rect(48, 176, 50, 30, "#fff", 4) + line("M62 184v14M55 191h14", "#2f9a5c", 5) + line("M76 187h16M76 195h12", "#789", 2.5)
    )
    people.close_up(stage, cast.MARTA, 0, 1.6, 0.78, badge)
    stage.lamp((1.2, 2.2, -0.6), "#fff0d8", 3.4, haze=0)
    return stage


def _baby(look, wave):
    skin, suit = look.skin, look.cloth
    hand = (-128 + 30 * wave, 20 + 8 * abs(wave))
    bottle = placed(
        rect(-19, -58, 38, 92, "#f8f6ee", 10)
        + rect(-21, -70, 42, 16, "#3d9be0", 4)
        + shape("M-14-70Q-6-80-6-96Q0-104 6-96Q6-80 14-70Z", "#e8b070")
        + line("M-10-40h12M-10-24h12M-10-8h12", "#3d9be0", 2.5),
        *hand,
        turn=22 * wave - 10
    )
    return (
        oval(0, 190, 88, 124, suit)
        + limb([(-56, 116), (-112, 100), hand], [28, 24, 19], darker(suit, 0.12))
        + bottle
        + disc(*hand, 21, skin)
        + limb([(56, 116), (98, 168), (70, 196)], [28, 24, 19], suit)
        + disc(62, 196, 21, skin)
        + shape("M-46 80Q-62 176 0 180Q62 176 46 80Z", "#fff6e0")
        + placed(shape(STAR, "#f2b91c"), 0, 136, 2.2)
        + placed(portrait.baby_head(look), turn=5 * wave)
    )


def video_genry_baby():
    def action(stage, seconds):
        look = replace(cast.HENRY, lids=0) if 3.3 < seconds < 3.5 else cast.HENRY
        stage.cutout(
            _baby(look, round(math.sin(seconds * 5), 2)), (-200, -140, 360, 400), -0.06, 0.77, 1.1, 0.46, 900, rounded=True
        )

    stage = Stage(
        Camera((0.04, 1.15, 0.25), (0.0, 1.06, 1.1), 54),
        PORTRAIT,
        ambient="#8c7c74",
        focus=0.85,
        defocus=1.2,
        fog=0,
        action=action,
    )
    indoors.room(stage, 2, 2.7, "#f0dcae", patterns.tiles)
    indoors.night_window(stage, -0.9, 0.1, 1.3, 2.2, 2.7)
    stage.box(0, 0, 2.4, 4, 0.88, 0.6, "#5f9488", pattern=patterns.boards)
    stage.box(0, 0.88, 2.4, 4, 0.04, 0.66, "#a87a4c", pattern=patterns.wood)
    stage.floor(0.2, 0.9, 0.925, 2.15, 2.55, "#6b737c")
    tap = (
        line("M30 50V16C30-2 6-2 6 16V20M30 42H40", "#59616c", 5.4)
        + line("M30 50V16C30-2 6-2 6 16V20", STEEL, 3)
        + oval(6, 30, 1.6, 2.6, "#5aa9e0")
    )
    stage.cutout(tap, (0, -4, 44, 54), 0.56, 0.92, 2.5, 0.42)
    stage.box(0.7, 1.6, 2.6, 0.9, 0.03, 0.2, outdoors.TIMBER)
    for i, colour in enumerate(CRAYONS[:4]):
        stage.lathe(0.36 + i * 0.15, 1.63, 2.58, [(0.05, 0), (0.05, 0.13), (0.03, 0.16), (0, 0.16)], colour, 10)
    stage.prism([(-0.24, 0.5), (0.16, 0.5), (0.16, 1.03), (0.1, 1.09), (-0.18, 1.09), (-0.24, 1.03)], 1.2, 1.23, "#c9584a")
    indoors.table(stage, -0.03, 1.02, 0.54, 0.3, 0.82, "#e2bd8a")
    stage.lathe(0.13, 0.82, 0.94, [(0.03, 0), (0.055, 0.04), (0.05, 0.04), (0, 0.02)], "#f2b91c")
    stage.lamp((0.6, 1.9, 0.1), WARM, 2.3, haze=0)
    stage.lamp((0.5, 2, 2), WARM, 1.3)
    return stage


def _sleeper(look, breath):
    arms = limb([(-150, 30), (-170, 96), (40, 104)], [38, 32, 24], darker(look.cloth, 0.15)) + oval(62, 106, 30, 19, look.skin)
    return (
        oval(-80, 110 - 4 * breath, 130, 150, look.cloth)
        + arms
        + placed(hair.behind(look) + portrait.head(look), 10, 6 - 2 * breath, turn=62)
    )


def video_sleep_1():
    def action(stage, seconds):
        stage.cutout(
            _sleeper(cast.HELY, round(math.sin(seconds * 2), 1)),
            (-230, -110, 380, 245),
            -0.05,
            0.745,
            1.2,
            0.34,
            900,
            rounded=True,
        )

    stage = Stage(
        Camera((0, 1.22, 0.2), (0, 0.88, 1.2), 54), PORTRAIT, ambient="#8a8e9c", focus=1.02, defocus=1.2, fog=0, action=action
    )
    indoors.room(stage, 1.6, 2.1, "#b99a72", patterns.boards)
    indoors.night_window(stage, -0.25, 0.75, 0.95, 1.7, 2.1, ("#a9c4e4", "#f4f4ee"), 1.6)
    stage.wall(-0.5, -0.2, 0.85, 1.8, 2, "#c9614e", pattern=patterns.folds)
    indoors.table(stage, 0, 0.81, 1.4, 0.8, colour="#b08556")
    with stage.at(-0.08, 0.752, 0.92, 12):
        stage.decal(crayon.sheet(crayon.doodle(2))[0], (0, 0, 400, 300), 0, 0, 0, 0.24)
    for i, colour in enumerate(CRAYONS):
        with stage.at(0.2 - i * 0.07, 0.76, 0.8 + i % 2 * 0.05 - i * 0.015, i * 67):
            stage.rod((-0.04, 0, 0), (0.04, 0, 0), 0.007, colour)
    glass = (
        shaded("M0 0H30L27 46H3Z", "#e4eef2", "#b4cbd6")
        + shaded("M1.6 15H28.4L26 43H4Z", "#8cc0de", "#5f9cc4")
        + oval(15, 15, 13.4, 2.6, "#c4e4f4")
        + oval(15, 0, 15, 3, "#f6fbfd", stroke="#9ab", stroke_width=0.7)
        + line("M6 6L8 39", "#fff", 2, 0.8)
    )
    stage.cutout(glass, (-1, -4, 32, 50), 0.2, 0.75, 1, 0.15)
    stage.lamp((0.5, 1.7, 2), "#fff3d8", 3.6, (0, 0.75, 1), 60, haze=4)
    stage.lamp((0.5, 1.5, 0.2), "#fff3e4", 0.8, haze=0)
    return stage


def video_sleep_2():
    def action(stage, seconds):
        breath = round(math.sin(seconds * 2.4), 1)
        asleep = replace(cast.HENRY, lids=0, smile=0.2)
        baby = (
            oval(0, 0, 150, 120, "#f4f4f4")
            + mirrored(limb([(50, 120), (112, 110), (118, 50)], [26, 23, 19], asleep.cloth) + disc(118, 38, 21, asleep.skin))
            + oval(0, 170, 80, 100, asleep.cloth)
            + placed(portrait.baby_head(asleep), 0, 10, 1.15, -12)
            + rect(-170, 150 - 4 * breath, 340, 330, "#7f9fd0", 40)
            + rect(-170, 146 - 4 * breath, 340, 44, "#e6ecf6", 20)
            + "".join(placed(shape(STAR, "#fff"), x, 250 + x % 3 * 60, 2) for x in range(-130, 140, 52))
        )
        stage.decal(baby, (-180, -130, 360, 620), 0, 0.52, 1.02, 0.95, 900)
        for k in range(4):
            angle = seconds * 0.6 + k * math.pi / 2
            x, z = 0.17 * math.cos(angle), 1.22 + 0.17 * math.sin(angle)
            stage.rod((0, 1.2, 1.22), (x, 1.16, z), 0.003, "#ddd", 3)
            stage.rod((x, 1.16, z), (x, 1.04, z), 0.0015, "#ddd", 3)
            stage.cutout(
                shape(STAR if k % 2 else "M3-10A10 10 0 1 0 9 5A9 9 0 0 1 3-10Z", "#ffe9a0"),
                (-11, -11, 22, 22),
                x,
                0.95,
                z,
                0.11,
                120,
            )

    stage = Stage(
        Camera((0.1, 1.6, 0.3), (0, 0.62, 1.16), 56),
        PORTRAIT,
        ambient="#4c5e5c",
        focus=1.4,
        defocus=0.6,
        fog=0,
        saturation=0.3,
        action=action,
        overlay=overlays.security_camera(PORTRAIT, 1),
    )
    indoors.room(stage, 1.2, 1.75, "#9fb0c0", patterns.wallpaper)
    stage.box(0, 0.35, 1, 0.7, 0.15, 1.2, "#c4ccd6", pattern=patterns.plaster)
    corners = [(-0.36, 0.4), (-0.36, 1.6), (0.36, 1.6), (0.36, 0.4)]
    for (x0, z0), (x1, z1) in zip(corners, corners[1:]):
        stage.rod((x0, 0.88, z0), (x1, 0.88, z1), 0.02, "#eee")
        for k in (i / 9 for i in range(10)):
            x, z = x0 + (x1 - x0) * k, z0 + (z1 - z0) * k
            stage.rod((x, 0, z), (x, 0.88, z), 0.011, "#eee")
    stage.rod((0, 1.2, 1.22), (0.1, 1.5, 1.75), 0.006, "#ddd")
    stage.lamp((0.6, 1.8, 0.5), "#c8ffe4", 2.3, (0, 0.5, 1.15), 70, haze=0)
    return stage


def video_christmas_tree():
    def action(stage, seconds):
        for i in range(60):
            height = i / 60
            x = 0.62 * (1 - height * 0.92) * math.sin(i * 0.62)
            outdoors.bulb(
                stage,
                x,
                0.52 + height * 1.6 + 0.05 * math.cos(i * 0.62),
                2.9,
                0.014,
                ("#ffd27a", "#ff6a5a", "#8fd0ff")[i % 3],
                9 + 8.5 * math.sin(seconds * 3 + i * 2.1),
            )

    stage = Stage(Camera((0.1, 1.15, 0), (0, 1.1, 3), 52), PORTRAIT, ambient="#504452", focus=2.7, fog=0, wet=0.15, action=action)
    indoors.room(stage, 2, 3.8, "#a06a54", patterns.wallpaper)
    indoors.night_window(stage, -1.5, -0.45, 0.95, 2.3, 3.8)
    stage.wall(-0.5, -0.25, 0.2, 2.5, 3.7, "#7c2c34", pattern=patterns.folds)
    stage.cutout(rect(-23, -27, 46, 54, "#3a2418") + indoors.snapshot(cast.NORA), (-23, -27, 46, 54), 0.85, 1.6, 3.78, 0.45)
    chance = random.Random(6)
    baubles = "".join(
        disc(x, -y, 10, chance.choice(("#d8303a", "#e9b93c", "#d9dde6"))) + disc(x + 3, -y - 3, 3, "#fff", 0.8)
        for y in range(70, 500, 17)
        for x in [chance.uniform(-1, 1) * (560 - y) * 0.28]
    )
    stage.cutout(
        drawings.fir("#2c6b42", snowy=False) + baubles + placed(shape(STAR, "#ffd75e"), 0, -600, 3.6),
        (-200, -640, 400, 640),
        0,
        0.2,
        3,
        2.15,
        1400,
    )
    stage.lathe(0, 0, 3, [(0.14, 0), (0.18, 0.26)], "#8c2c2c")
    for i in range(8):
        indoors.bottle(stage, i % 4 * 0.115 - 0.3, 0, 2.5 + i // 4 * 0.11, "#a5d8f5", 0.42, "#2f78d0")
    bow = (
        line("M0 0V34", "#d8222e", 4)
        + mirrored(shape("M0 0C22-20 26 10 0 0L12 16L6 17Z", "#e8303a"))
        + disc(0, 0, 3.4, "#a81820")
    )
    stage.cutout(bow, (-24, -14, 48, 48), -0.13, 0, 2.42, 0.42)
    stage.box(0.45, 0, 2.75, 0.3, 0.22, 0.25, "#c9a13f")
    stage.box(0.45, 0, 2.75, 0.05, 0.225, 0.26, "#8c2c2c")
    stage.lamp((0.3, 1.4, 3.35), WARM, 1.3)
    stage.lamp((0.9, 1.7, 1.2), WARM, 4.6, (0, 0.8, 3), 85, haze=0)
    stage.lamp((-0.5, 0.6, 1.8), COLD, 0.35, haze=0)
    return stage
