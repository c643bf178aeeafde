"""The intro: the night of the fire, from the ridge down into the valley and back."""

from props import drawings, outdoors
from scenes import meadow, outskirts, town
from stage.model import TALL, Camera


def intro_ridge():
    return outskirts.ridge(Camera((-1, 8.5, -6), (1, 7.8, 21), 56), size=TALL, weather="snow blizzard")


def intro_town():
    return town.corner(Camera((-7.5, 1.4, -8), (-3.6, 3.2, 0), 66), size=TALL)


def intro_meadow():
    stage = meadow.park(
        Camera((1.5, 2.2, 2), (2.6, 4.4, 20), 62),
        size=TALL,
        focus=14,
        defocus=0.5,
        fog=0.008,
        weather="snow",
        sky=("#4a5478", "#0d1326"),
    )
    outdoors.street_lamp(stage, 0.6, 16, 0.8, 20)
    outdoors.paw_tracks(stage, 1.6, 6, 10, 12)
    stage.lamp((1, 4, 6), outdoors.SODIUM, 9, (2, 0, 9), 80, haze=0)
    return stage


def intro_fire():
    return meadow.burning(Camera((-1.5, 1.2, 0.5), (0, 3, 12), 62), size=TALL)


def intro_valley():
    stage = outskirts.ridge(Camera((-3, 12, -3), (-1.6, 8.6, 21), 56), size=TALL, weather="snow")
    blinking = stage.action

    def action(moving, seconds):
        blinking(moving, seconds)
        moving.cutout(drawings.flames(seconds), drawings.FLAME_VIEW, -9, -outskirts.VALLEY_DEPTH, 135, 9, 160, glow=4)

    stage.action = action
    stage.lamp((-9, 5 - outskirts.VALLEY_DEPTH, 136), "#ff5a14", 800, haze=0.35)
    return stage


# Each shot with the second at which it ends.
SHOTS = ((intro_ridge, 7.5), (intro_town, 13), (intro_meadow, 18.5), (intro_fire, 27), (intro_valley, 33.26))
