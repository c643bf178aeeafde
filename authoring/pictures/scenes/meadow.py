"""The Meadow: the trailer park, its pump shed and the night of the fire."""

from dataclasses import replace

from portraits import cast
from props import drawings, outdoors, overlays, people, vehicles
from props.drawings import SNOW
from props.outdoors import COLD, DUSK, IRON, WARM
from stage import patterns
from stage.model import SQUARE, Camera, Stage
from svg import disc, line, oval, placed, rect, shape

STRIPES = ("#3f8a8c", "#b5533c", "#c9a13f", "#55709e")


def _pump_shed(stage):
    """Its open door is at the origin."""
    planks = {"colour": "#7b6a58", "pattern": patterns.boards}
    stage.wall(-1.6, -0.65, 0, 2.4, 0, **planks)
    stage.wall(0.65, 1.6, 0, 2.4, 0, **planks)
    stage.wall(-0.65, 0.65, 2.05, 2.4, 0, **planks)
    for x in (-1.6, 1.6):
        stage.side(x, 0, 2.4, 0, 2.4, **planks)
    stage.wall(-1.6, 1.6, 0, 2.4, 2.4, "#a5a59c", pattern=patterns.brick)
    stage.floor(-1.6, 1.6, 0.02, 0, 2.4, "#77766f", pattern=patterns.rough)
    outdoors.roof(stage, 3.2, 2.4, 2.4, 0.8, "#5f5244")
    with stage.at(-0.65, 0, 0, 140):
        stage.box(0.6, 0.04, 0, 1.2, 2, 0.05, "#3e6154", pattern=patterns.boards)
    stage.rod((-1.6, 0.8, 2.1), (3, 0.8, 2.1), 0.07, "#7a3f2a", 10)
    stage.lathe(3.2, 0, 2, [(1.1, 2), (1.1, 3.9)], "#7d8c92", pattern=patterns.siding)
    stage.lathe(3.2, 0, 2, [(1.18, 3.9), (0, 4.5)], SNOW)
    for x, z, other in ((2.4, 1.4, 4), (4, 1.4, 2.4), (2.4, 2.6, 4), (4, 2.6, 2.4)):
        stage.rod((x, 0, z), (x, 2, z), 0.05, IRON)
        stage.rod((x, 0, z), (other, 2, z), 0.02, IRON)


def park(camera, **settings):
    stage = outdoors.snowfield(camera, **settings)
    for row in range(4):
        for side in (-1, 1):
            with stage.at(side * (6.6 - row * 0.3), 0, 12 + row * 7, side * 38):
                vehicles.trailer(stage, STRIPES[(row + side) % 4], lit=(row + side) % 3 != 0)
    with stage.at(-1.4, 0, 36):
        _pump_shed(stage)
    outdoors.dye_works(stage, 14, 100)
    outdoors.hills(stage, 200, 44, 2)
    outdoors.firs(stage, -60, -16, 50, 70, 14)
    outdoors.tyre_marks(stage, 0.4, 2, 0, 32)
    return stage


def photo_trailer_park():
    stage = park(Camera((0.5, 3.6, 0), (0.3, 3.4, 20), 62), mood=DUSK, focus=14, defocus=0.5, fog=0.003)
    for x, z in ((-3, 14), (3, 24)):
        outdoors.street_lamp(stage, x, z, -x / 5, 16)
    return stage


def burning(camera, **settings):
    def action(stage, seconds):
        stage.cutout(drawings.flames(seconds), drawings.FLAME_VIEW, 0, 1.9, 12.6, 5, 600, glow=2.2)
        for x in (-1.75, 1.8):
            stage.cutout(drawings.flames(seconds, x), drawings.FLAME_VIEW, x, 1.35, 11.8, 1.5, 220, glow=2.6)

    stage = outdoors.snowfield(
        camera,
        ambient="#2c3452",
        sky=("#2a2432", "#0a0a14"),
        focus=12,
        defocus=0.5,
        weather="snow sparks",
        action=action,
        **settings
    )
    with stage.at(0, 0, 12):
        vehicles.trailer(stage, "#5a3024", burning=True)
    for x, z, turn in ((-6.6, 14, -35), (7, 13.5, 35)):
        with stage.at(x, 0, z, turn):
            vehicles.trailer(stage, STRIPES[0])
    outdoors.tree(stage, -5, 21, 10, 4)
    outdoors.firs(stage, -30, 30, 28, 44, 22)
    stage.lamp((0, 4.4, 13), "#ff6a1c", 80, haze=1.6)
    stage.lamp((0, 2.8, 11.2), "#ff8a34", 46, (0, 0, 7.5), 140, haze=0.2)
    return stage


def photo_trailer_burn():
    return burning(Camera((-2.5, 4.2, 0), (0, 2.2, 12), 58))


def photo_dead_ted():
    stage = outdoors.snowfield(Camera((-0.3, 1.9, -6.1), (0.6, 1.1, 0), 62), focus=5, defocus=0.6, weather="snow")
    _pump_shed(stage)
    outdoors.bulb(stage, 0, 1.95, 1, 0.05, WARM, 20)
    stage.lamp((0, 1.9, 1), WARM, 3.5, haze=0.5)
    stage.lamp((0, 2, 1.1), WARM, 14, (0, 0, -1.6), 70, haze=0)
    stage.lamp((4, 3.4, -4), COLD, 20, (0, 0, -1.5), 60, haze=0.5)
    outdoors.body_outline(stage, 0, -1.6, 70)
    with stage.at(1.25, 0, -2.1):
        stage.lathe(0, 0, 0, [(0.15, 0), (0.2, 0.06), (0.15, 0.11), (0, 0.13)], "#8a7250", pattern=patterns.rough)
        stage.lathe(-0.12, 0, -0.09, [(0.15, 0.01), (0, 0.04)], "#54432d")
    for number, x, z in ((1, -1.2, -1.7), (2, 1.7, -1.9)):
        outdoors.marker(stage, number, x, z, 0.3)
    outdoors.tape(stage, (-4, -2), (-1.65, -0.1), height=1.1)
    outdoors.tape(stage, (0.9, -0.1), (2.6, -0.9), (3.6, -3), height=1.1)
    outdoors.firs(stage, -26, 26, 12, 30, 20)
    return stage


def photo_victim_2_social():
    stage = Stage(
        Camera((0.1, 1.3, -2.9), (0.1, 1.0, 0), 50),
        SQUARE,
        ambient="#a89c98",
        sky=("#f3d9b0", "#8fb4d9"),
        fog=0.004,
        focus=2.1,
        defocus=1.5,
        overlay=overlays.social_post(SQUARE, cast.JUNE, 87, 12),
    )
    stage.floor(-40, 40, 0, -5, 60, "#a8742e", pattern=patterns.rough)
    with stage.at(0.05, 0, 0.1, 8):
        vehicles.trailer(stage, STRIPES[0])
    mug = (
        rect(-8, -128, 13, 14, "#f4efe4", 2)
        + line("M5-125q7 3 0 8", "#f4efe4", 1.8)
        + oval(-1.5, -128, 6.5, 1.5, "#5a3018")
        + disc(-1.5, -120, 3, "#d9483c")
    )
    pose = replace(people.SEATED, arms=(((-22, -112), (-14, -118)), ((22, -112), (9, -114))), holding=mug)
    people.person(stage, cast.JUNE, 0.08, -0.8, pose, y=0.06, height=1.75, pixels=2600, head_size=1.2, trousers="#41587c")
    leaves = "".join(
        placed(
            shape("M0 0Q7 7 0 18Q-7 7 0 0Z", ("#e0862a", "#c4482a", "#eab93e")[i % 3]),
            i * 37 % 100,
            i * 53 % 31 - abs(i * 37 % 100 - 90) / 3,
            turn=i * 47,
        )
        for i in range(46)
    )
    stage.cutout(leaves, (-20, -40, 140, 90), 0.7, 1.4, -0.55, 0.6)
    stage.lamp((4, 3.5, -5), "#ffd9a0", 42, (0, 1, 0), 50, haze=0)
    return stage
