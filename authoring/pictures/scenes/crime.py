"""The weir and the bus shelter, by day and by night."""

from portraits import cast
from props import drawings, indoors, outdoors, people, vehicles
from props.drawings import SNOW
from props.outdoors import COLD, IRON, OVERCAST, SODIUM
from stage import patterns
from stage.model import PORTRAIT, Camera
from svg import disc, line, mirrored, placed, rect, ring, silhouette, soft


def _weir(camera, **settings):
    stage = outdoors.snowfield(camera, **settings)
    stage.floor(-60, 60, 0.01, 8.2, 15, "#22384a", pattern=patterns.ripples)
    stage.floor(-60, 60, 0.015, 14, 15, "#ffffff", pattern=patterns.rough)
    stage.wall(-60, 60, 0, 1.1, 15, "#b7d3e2", pattern=patterns.cascade)
    for x in range(-18, 19, 4):
        stage.box(x, 0, 15, 0.6, 2.1, 1.2, "#5d5a58", pattern=patterns.paving)
    stage.box(0, 2.1, 15, 60, 0.14, 1.3, SNOW)
    outdoors.railing(stage, -18, 18, 14.5, 0.9, 1, y=2.2)
    outdoors.railing(stage, -9, 9, 8, 1, 0.6)
    outdoors.firs(stage, -40, 40, 36, 60, 30, 7)
    outdoors.dye_works(stage, 42, 120)
    outdoors.hills(stage, 170, 44, 1)
    outdoors.tree(stage, -4.4, 7.6, 7, 2)
    with stage.at(0.9, 0, 6.3, 10):
        outdoors.bench(stage)
    return stage


def _weir_taped(stage):
    outdoors.body_outline(stage, -0.5, 4.7, 62)
    for number, x, z in ((1, -1.6, 4), (2, 0.3, 3.7), (3, -0.5, 6)):
        outdoors.marker(stage, number, x, z, 0.32)
    outdoors.tape(stage, (-3, 7), (-2.2, 2.2), (2.4, 2.7), (3, 7.2), (-3, 7), height=0.62)


def photo_victim_1_dead():
    stage = _weir(Camera((0, 2.1, 0), (0, 0.75, 6), 62), mood=OVERCAST, focus=5, defocus=0.7)
    _weir_taped(stage)
    outdoors.street_lamp(stage, 3.4, 7.5, -0.8, 0)
    outdoors.low_sun(stage, (-18, 9, 16), 0.9)
    return stage


def photo_victim_1_dead_n():
    stage = _weir(
        Camera((1.1, 2.3, 1.1), (0.3, 0.2, 5.2), 66, roll=4),
        focus=4.5,
        ambient="#313c5a",
        sky=("#1d2740", "#090d1a"),
        weather="snow",
    )
    _weir_taped(stage)
    outdoors.paw_tracks(stage, 1.05, 2.9, 19, 6)
    stage.lamp((1.4, 2.6, 1), "#eef3ff", 19, (0.5, 0, 4.8), 95, haze=0)
    return stage


def photo_dog_suspect():
    stage = _weir(Camera((0, 2.3, 0), (0.1, 0.4, 4.6), 62), size=PORTRAIT, focus=5, weather="snow")
    walker = people.figure(cast.PIKE, people.Pose(arms=(((-30, -126), (-10, -150)), ((28, -116), (36, -98)))), hem=-56)
    pair = (
        placed(walker, -50) + line("M-14-98Q14-150 68-116", "#000", 2) + placed(drawings.three_legged_dog("#000"), 40, -52, 0.92)
    )
    stage.decal(
        soft(silhouette(pair, "#484c6c"), 1), (-100, -190, 230, 190), 0.06, 0.006, 3.1, 4.4, 1400, casts=False, stretch=0.52
    )
    stage.lamp((-0.4, 4.6, -1.5), SODIUM, 75, (0.2, 0, 4), 66, haze=0)
    return stage


def _shelter(camera, **settings):
    stage = outdoors.snowfield(camera, **settings)
    stage.wall(-1.9, 1.9, 0, 2.3, 7, "#4f7378", pattern=patterns.siding)
    for x in (-1.9, 1.9):
        stage.side(x, 0, 1, 5.8, 7, "#4f7378", pattern=patterns.siding)
        stage.box(x, 0, 5.8, 0.09, 2.3, 0.09, IRON)
    stage.box(0, 2.3, 6.3, 4.3, 0.12, 1.8, "#2b3a40")
    stage.box(0, 2.42, 6.3, 4.25, 0.14, 1.75, SNOW)
    stage.cutout(indoors.note(40, 56), (0, 0, 40, 56), 1.2, 1.15, 6.98, 0.8, 300)
    with stage.at(-0.3, 0, 6.6):
        outdoors.bench(stage, snowy=False)
    bus = (
        disc(0, 0, 20, "#f4f1e8")
        + ring(0, 0, 18, "#c4302c", 4)
        + rect(-11, -8, 22, 14, "#223", 3)
        + rect(-9, -6, 18, 5, "#fff")
        + mirrored(disc(6, 7, 3, "#223"))
    )
    stage.rod((2.7, 0, 5.7), (2.7, 2.5, 5.7), 0.03, "#6a707a")
    stage.cutout(bus, (-20, -20, 40, 40), 2.7, 2.1, 5.65, 0.62, 300)
    outdoors.firs(stage, -34, 34, 20, 40, 36, 7)
    outdoors.hills(stage, 110, 44, 4, "#565c6c")
    outdoors.body_outline(stage, -0.3, 4.7, -68)
    glasses = mirrored(ring(6, 0, 4.6, "#5a3a12", 1.2) + line("M0-1h1.4M10.6-1L12-13", "#5a3a12", 1.2))
    stage.decal(placed(glasses, turn=14), (-16, -16, 32, 26), 0.25, 0.02, 3.2, 0.42, 400)
    for number, x, z in ((1, 0.7, 3.3), (2, -1.6, 4.4)):
        outdoors.marker(stage, number, x, z, 0.3)
    outdoors.tape(stage, (-1.9, 5.8), (-3.2, 3.6), height=1.1)
    outdoors.tape(stage, (-1.9, 5.75), (1.9, 5.75), (3.4, 3.8), height=1.2)
    return stage


def photo_victim_2_dead():
    stage = _shelter(Camera((1.3, 1.9, 0), (0.2, 0.9, 5.5), 62), mood=OVERCAST, focus=5, defocus=0.7)
    outdoors.low_sun(stage, (18, 8, -4), 1)
    return stage


def photo_victim_2_dead_n():
    stage = _shelter(Camera((-1.6, 2.1, 0.1), (0.6, 0.6, 5), 66, roll=-3), focus=4.5, weather="snow")
    with stage.at(6, 0, 7.4, 125):
        vehicles.police_car(stage, 12)
    outdoors.tyre_marks(stage, 1.1, 1, 38, 6)
    outdoors.paw_tracks(stage, -0.2, 2.2, -38, 4, 1.5)
    stage.lamp((-3.5, 3, 2), "#5f86ff", 16, (0, 0, 5), 100, haze=0.4)
    stage.lamp((-1, 2.6, 0), COLD, 9, (-0.4, 0, 3.3), 70, haze=0)
    return stage


def photo_dead_ted_2():
    stage = outdoors.snowfield(Camera((0, 0.75, -0.2), (0, 0.03, 0.75), 52), focus=1.15, defocus=1.6)
    outdoors.marker(stage, 3, -0.3, 0.92, 0.2)
    with stage.at(-0.13, 0, 0.58, scale=1.2):
        stage.lathe(0, 0, 0, [(0.043, 0), (0.055, 0.09), (0.057, 0.115)], "#8f98a4", 40)
        stage.lathe(0, 0, 0, [(0.058, 0.1), (0.058, 0.118), (0.051, 0.118), (0.046, 0.05), (0, 0.05)], "#8b929c", 40)
        stage.cutout(line("M2-8.5H5Q7-8.5 7-5.5T1.4-2", "#3a3d46", 1.1), (-8, -10, 16, 10), 0.025, 0.005, 0, 0.1)
    outdoors.paw_tracks(stage, 0.12, 0.36, 12, 5, 0.78)
    stage.lamp((-1.3, 1, 0.1), "#fff1dc", 4, (0.1, 0, 0.8), 62, haze=0)
    return stage
