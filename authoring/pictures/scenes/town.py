"""The Lantern and the streets round it."""

import math
import random
from dataclasses import replace

from portraits import cast, emblems
from props import drawings, indoors, outdoors, overlays, people, vehicles
from props.drawings import SNOW
from props.outdoors import COLD, IRON, SODIUM, WARM
from props.people import Pose, person
from stage import patterns
from stage.model import LANDSCAPE, PORTRAIT, Camera, Stage
from svg import disc, line, oval, placed, rect, shaded, shape, silhouette, soft

PARCEL = rect(-17, -124, 34, 24, "#b07c44", 1) + line("M0-124V-100M-17-112H17", "#f3e6c8", 1.2)
CARRYING = Pose(arms=(((-25, -116), (-19, -106)), ((25, -116), (19, -106))), holding=PARCEL)


def _bar_window(seed):
    chance = random.Random(seed)
    bottles = "".join(
        rect(x, 44 - h, 5, h, chance.choice(("#8a4a1c", "#5d6a24", "#b4561f")), 2)
        for x in range(8, 152, 9)
        for h in [chance.randint(12, 20)]
    )
    drinkers = "".join(
        oval(x, 62, 8, 10, "#4a2414") + oval(x, 100, 20, 29, "#4a2414")
        for x in (chance.randint(28, 56), chance.randint(100, 130))
    )
    return (
        shaded("M0 0H160V100H0Z", "#ffd98f", "#f08a2e")
        + bottles
        + line("M0 45H160", "#7a3d18", 2)
        + drinkers
        + line("M0 0H160V100H0ZM53 0V100M107 0V100M0 20H160", "#1c1512", 3.4)
    )


def _lantern_front(stage):
    """The bar's front at z = 0, its door at x = 0."""
    outdoors.house(stage, 8, 2, "#8d5444", lit=(6,), first_floor=1)
    stage.box(0, 0, 0, 8.1, 3, 0.2, "#21453c", pattern=patterns.boards)
    stage.box(0, 3, -0.15, 8.3, 0.12, 0.5, SNOW)
    for x in (-2.35, 2.35):
        stage.cutout(_bar_window(x), (0, 0, 160, 100), x, 0.85, -0.12, 1.7, glow=1.5)
        stage.lamp((x, 2, -0.5), SODIUM, 6, (x, 0, -2.6), 120, haze=0.5)
    stage.box(0, 0, -0.1, 1.1, 2.25, 0.06, "#6e2a22", pattern=patterns.boards)
    outdoors.window(stage, 0, 1.25, -0.13, True, 0.6, 0.8)
    stage.rod((0.1, 2.72, -0.1), (0.1, 2.66, -0.4), 0.025, IRON)
    with stage.at(0.1, 2.5, -0.45, -40):
        stage.box(0, 0, 0, 0.2, 0.17, 0.45, "#f2f2f2")
        stage.cutout(disc(0, 0, 10, "#111"), (-10, -10, 20, 20), 0, 0.01, -0.23, 0.15, 64)
        outdoors.bulb(stage, 0.08, 0.16, -0.24, 0.025, "#ff3030")
    stage.rod((-3.7, 4.5, 0), (-4.7, 4.5, -0.7), 0.03, IRON)
    stage.cutout(emblems.lantern(), (-70, -128, 140, 222), -4.5, 3.1, -0.6, 1.4, glow=1.5)
    stage.lamp((-4.5, 3.7, -0.3), SODIUM, 5, haze=1.3)


def corner(camera, **settings):
    stage = outdoors.snowfield(camera, focus=11, weather="snow", **settings)
    _lantern_front(stage)
    with stage.at(4.1, 0, 0.4):
        outdoors.terrace(stage, 4, 2)
    with stage.at(-14, 0, 22):
        outdoors.terrace(stage, 4, 5)
    with stage.at(-4, 0, 3.5, 90):
        for x in (-1.6, 1.6):
            outdoors.window(stage, x, 1, 0, True, 1.5, 1.5)
    outdoors.street_lamp(stage, -6.2, 9, 0.8)
    outdoors.tyre_marks(stage, -9, -5.5, 84, 22)
    return stage


def photo_bar():
    return corner(Camera((-7, 1.5, -9), (-1.3, 2.7, 0), 58))


def photo_bar_bella():
    stage = Stage(
        Camera((1.3, 2.65, 0.5), (-0.2, 1.2, 3.6), 56),
        ambient="#4a4a52",
        focus=3.6,
        defocus=0.4,
        saturation=0.72,
        overlay=overlays.security_camera(LANDSCAPE, 1, "23:41"),
    )
    indoors.room(stage, 2.1, 4.8, "#8a5a44", patterns.brick, "#8d8474", patterns.chequer, 3.2)
    stage.box(0.2, 0, 3, 3.6, 0.9, 0.5, "#3c2a20", pattern=patterns.boards)
    stage.box(0.2, 0.9, 3, 3.8, 0.05, 0.7, "#8a5630", pattern=patterns.wood)
    chance = random.Random(1)
    for y in (1, 1.5):
        stage.box(0, y, 4.68, 3.4, 0.04, 0.24, outdoors.TIMBER)
        for i in range(19):
            indoors.bottle(
                stage,
                i * 0.175 - 1.6,
                y + 0.04,
                4.66,
                chance.choice(("#3f8a4c", "#b56a22", "#9db7c4", "#7c2630")),
                chance.uniform(0.25, 0.36),
            )
    for x in (-1, 0, 1):
        stage.lathe(x, 0, 2.3, [(0.03, 0), (0.03, 0.62), (0.19, 0.63), (0.19, 0.7), (0, 0.71)], "#8c2c2c")
    for x in (0.65, 0.8, 0.95):
        stage.lathe(x, 0.95, 3.1, [(0.04, 0), (0.02, 0.05), (0.025, 0.2), (0.012, 0.22), (0.025, 0.36), (0, 0.37)], "#d9b45a", 8)
    indoors.bottle(stage, -1, 0.95, 2.9, "#3f8a4c")
    with stage.at(-2.09, 0, 3.7, -90):
        indoors.night_window(stage, -0.8, 0.8, 0.9, 2.2, 0, glow=1.5)
    with stage.at(-0.2, 0, 3.55, -22):
        person(
            stage,
            replace(cast.BELLA, faces_left=True, frown=-0.8, smile=-0.2, tilt=6),
            0,
            0,
            CARRYING,
            pixels=1600,
            head_size=1.15,
        )
    indoors.pendant(stage, 0.1, 2.7, 2.6, 5)
    stage.lamp((0.6, 2.2, 4.2), WARM, 1.2)
    stage.lamp((-1.8, 1.7, 3.3), "#7fa6ff", 1.6)
    return stage


def photo_courier_near_bar():
    stage = outdoors.snowfield(
        Camera((1.7, 2.9, -4.9), (0.1, 1.05, -0.8), 52),
        focus=4.6,
        defocus=0.4,
        saturation=0.85,
        weather="snow",
        overlay=overlays.security_camera(LANDSCAPE, 2, "23:48"),
    )
    _lantern_front(stage)
    courier = replace(cast.MIKE, hat="hood")
    with stage.at(-0.35, 0, -0.45, -15):
        person(stage, replace(cast.BELLA, frown=-0.7, smile=0), 0, 0, replace(CARRYING, holding=""), height=1.7)
    with stage.at(0.35, 0, -1.3, -18):
        reaching = Pose(
            arms=(((-28, -118), (-44, -112)), ((22, -116), (6, -112))), from_behind=True, holding=placed(PARCEL, -52, -6)
        )
        person(stage, courier, 0, 0, reaching, height=1.68)
    with stage.at(2.35, 0, -1.05, -12):
        stage.cutout(drawings.bicycle(), drawings.BICYCLE_VIEW, 0, 0, 0, 1.1, 1100)
    stage.lamp((1.2, 4.2, -4), WARM, 17, (0.6, 0, -1), 80, haze=0.3)
    return stage


def _street(camera, **settings):
    stage = outdoors.snowfield(camera, **settings)
    for x, z, turn in ((-4.6, -2, -90), (4.6, 43, 90)):
        with stage.at(x, 0, z, turn):
            outdoors.terrace(stage, 8, turn)
    outdoors.tyre_marks(stage, 0.8, 0, 0, 40)
    return stage


def photo_alison_selfy():
    stage = _street(
        Camera((0, 1.62, 0), (0, 1.55, 1), 52, roll=6), mood=outdoors.DUSK, size=PORTRAIT, focus=0.7, defocus=2.4, weather="snow"
    )
    for z in (6, 11, 17):
        for i in range(15):
            outdoors.bulb(stage, i * 0.6 - 4.2, 3.7 + (i - 7) ** 2 / 50, z, 0.07, ("#ffd27a", "#ff7a6a", "#9fe0b0")[i % 3], 9)
    skin = cast.ALISON.skin
    fingers = line("M-12-20L-34-92", skin, 21) + line("M10-20L20-98", skin, 21)
    fist = (
        rect(-28, -36, 66, 76, "#30343f", 24)
        + line("M-26 4L4-12M22-30V-6", skin, 19)
        + shape("M-26 32H34L50 260H-54Z", "#1f6b6a")
    )
    people.close_up(stage, cast.ALISON, 0.025, 1.59, 0.62, placed(fingers + fist, -128, 96, turn=-6))
    stage.lamp((0.6, 2.1, -0.3), "#ffe6cc", 1.35, haze=0)
    return stage


def photo_alison_bike():
    stage = outdoors.snowfield(
        Camera((-0.7, 0.95, -2.5), (0, 0.65, 0), 54), outdoors.DUSK, focus=2.6, defocus=1.7, weather="snow"
    )
    outdoors.railing(stage, -4, 5, 0.25, 1.2)
    stage.cutout(drawings.bicycle(tinsel=True), drawings.BICYCLE_VIEW, 0, 0, 0, 1.12, 1700)
    with stage.at(-10, 0, 20):
        outdoors.terrace(stage, 6, 7)
    outdoors.tree(stage, 4, 8, seed=3)
    stage.lamp((-2, 3.4, -2), WARM, 17, (0, 0.3, 0), 70, haze=0.2)
    return stage


def photo_maniac_solt_arrested():
    stage = outdoors.snowfield(Camera((0, 1.45, 0), (0.15, 1.25, 4), 52, roll=-3), focus=4, weather="snow")
    with stage.at(-12, 0, 13):
        outdoors.terrace(stage, 5, 4)
    with stage.at(2.3, 0, 6.4, 152):
        vehicles.police_car(stage, 7)
    person(
        stage,
        replace(cast.SOLT, tilt=12, lids=0.6, frown=-0.6),
        -0.3,
        3.9,
        replace(people.CLASPED, drop=7, legs=people.walking(0.15).legs),
        height=1.7,
        hem=-62,
        head_size=1.2,
        pixels=1500,
    )
    for x, look, arms in (
        (-0.92, cast.OFFICER, (people.STANDING.arms[0], ((28, -116), (42, -112)))),
        (
            0.32,
            replace(cast.OFFICER, skin=cast.FAIR, faces_left=True, beard="moustache"),
            (((-28, -116), (-42, -112)), people.STANDING.arms[1]),
        ),
    ):
        person(stage, look, x, 3.95, Pose(arms, people.walking(x).legs), height=1.84, trousers="#1a2038", pixels=1500)
    snapping = Pose(
        arms=(((-30, -136), (-16, -160)), ((32, -140), (22, -170))), from_behind=True, holding=rect(12, -186, 22, 15, "#111", 2)
    )
    for x, z in ((-1.05, 2), (-2.1, 5.6), (1.2, 2.1)):
        person(stage, cast.BYSTANDER, x, z, snapping, height=1.6)
    for x, z in ((-0.85, 2.05), (-1.9, 5.5)):
        outdoors.bulb(stage, x, 1.72, z, 0.04, "#ffffff", 25)
        stage.lamp((x, 1.75, z + 0.2), COLD, 2.6, haze=0.6)
    return stage


def video_maniac_follow_alison():
    def action(stage, seconds):
        z = 8 - seconds * 0.5
        person(stage, replace(cast.ALISON, smile=0), -0.7, z, people.walking(seconds * 0.9), height=1.66, pixels=500)
        with stage.at(-0.15, 0, z - 0.1, 52):
            stage.cutout(drawings.bicycle(spin=round(seconds * 90)), drawings.BICYCLE_VIEW, 0, 0, 0, 1.05, 400)
        person(
            stage,
            cast.STALKER,
            -2.1 + 0.05 * math.sin(seconds * 5),
            13.6 - seconds * 0.8,
            replace(people.walking(seconds * 0.8 + 0.3), drop=8),
            hem=-58,
            pixels=400,
        )
        for x, foot in ((-0.5, z), (-2.1, 13.6 - seconds * 0.8)):
            stage.decal(disc(0, 0, 10, "#b4b4c0"), (-10, -10, 20, 20), x, 0.02, foot, 0.85, 64)

    stage = _street(
        Camera((0.7, 3.1, 0), (-1, 1.55, 9), 38),
        size=PORTRAIT,
        focus=7,
        defocus=0.5,
        fog=0.035,
        weather="snow",
        saturation=0.8,
        action=action,
        overlay=overlays.security_camera(PORTRAIT, 7),
    )
    for z in (5.2, 12.5, 20, 28):
        outdoors.street_lamp(stage, -3.2, z, 1.6, 22, 4.3)
    return stage


def video_window_agness():
    def action(stage, seconds):
        with stage.at(-0.6 + 0.75 * max(seconds - 2.6, 0) ** 2, 0, 13 - 0.5 * max(seconds - 2.6, 0) ** 2, 42):
            vehicles.estate(stage, running=True)

    stage = outdoors.snowfield(
        Camera((0, 4.6, 0), (-0.2, 1.7, 13), 46), size=PORTRAIT, focus=13, defocus=0.16, weather="snow", action=action
    )
    with stage.at(-13, 0, 19):
        outdoors.terrace(stage, 5, 9)
    outdoors.street_lamp(stage, -3, 15.6, 1.4, 30)
    outdoors.tyre_marks(stage, -5, 17, 132, 18)
    stage.lamp((1, 6, 7), SODIUM, 30, (-0.6, 0, 13), 60, haze=0)
    for y in (3.76, 4.72):
        stage.box(0, y, 1.2, 2, 0.035 if y > 4 else 0.1, 0.05, "#a39c94")
    stage.box(0.34, 3, 1.2, 0.04, 3, 0.05, "#a39c94")
    stage.face([(-0.6, 3.4, 1), (-0.33, 3.4, 1), (-0.17, 5, 1), (-0.6, 5, 1)], "#9a4a52", pattern=patterns.folds)
    stage.lamp((0.3, 4.3, 0.2), WARM, 0.25, haze=0)
    return stage


def video_maniac_hairs_alison():
    def action(stage, seconds):
        lift, shade = min(seconds / 2, 1), "#2a1812"
        hand = (-6 + 4 * lift, -132 - 16 * lift)
        stooped = Pose(
            arms=(((-34, -124), (hand[0] - 36, hand[1] - 4)), ((10, -128 - 14 * lift), (-14, -124 - 44 * lift))), drop=4
        )
        blades = placed(drawings.scissors(16 + 12 * math.sin(seconds * 6)), 12, -122 - 44 * lift, 2.3, -20)
        pair = (
            placed(people.figure(cast.ALISON_BAREHEADED, people.SEATED, head_size=1.2), -30, 0)
            + line("M-60-50V-104H0V-50", shade, 3)
            + line(f"M-24-138Q-18 {hand[1] + 4} {hand[0] - 12} {hand[1] - 2}", shade, 3.4)
            + placed(people.figure(replace(cast.STALKER, tilt=-24), stooped, hem=-50), 44, 0, turn=-5)
            + blades
        )
        slats = line("".join(f"M-70 {y}H80" for y in range(-215, -50, 7)), "#8a4a1c", 0.6, 0.5)
        blind = shaded("M-70-215H80V-55H-70Z", "#e8913c", "#ffdc9c", "#eea24c") + soft(silhouette(pair, shade), 1) + slats
        stage.cutout(blind, (-70, -215, 150, 160), 0, 1.1, -0.03, 1.6, 600, glow=1.1)

    stage = outdoors.snowfield(Camera((-0.5, 1.4, -3), (0, 1.85, 0), 50), size=PORTRAIT, focus=3, weather="snow", action=action)
    stage.wall(-4, 4, 0, 6, 0, "#80584c", pattern=patterns.brick)
    for x in (-0.79, 0.79):
        stage.box(x, 1.1, -0.04, 0.08, 1.6, 0.1, "#3a3230")
    stage.box(0, 2.7, -0.04, 1.8, 0.16, 0.12, "#77706a")
    stage.box(0, 1, -0.1, 1.85, 0.1, 0.26, SNOW)
    stage.lamp((0, 1.7, -0.6), SODIUM, 0.8)
    stage.lamp((-3, 5, -2), COLD, 6, haze=0)
    return stage
