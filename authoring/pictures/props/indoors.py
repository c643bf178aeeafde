"""Rooms and what stands in them."""

import random

from portraits import portrait
from props.outdoors import IRON, TIMBER, WARM
from stage import patterns
from svg import INK, clipped, disc, line, placed, rect, shaded, text

PAPER = "#ece5d3"


def room(stage, half_width, depth, colour, pattern=patterns.plaster, floor="#6b4f3a", flooring=patterns.boards, height=2.8):
    stage.floor(-half_width, half_width, 0, -3, depth, floor, pattern=flooring)
    stage.floor(-half_width, half_width, height, -3, depth, colour, casts=False)
    stage.wall(-half_width, half_width, 0, height, depth, colour, pattern=pattern)
    stage.box(0, 0, depth, half_width * 2, 0.12, 0.04, "#3a2f2a")
    for x in (-half_width, half_width):
        stage.side(x, 0, height, -3, depth, colour, pattern=pattern, casts=False)


def table(stage, x, z, width, depth, height=0.75, colour=TIMBER):
    stage.box(x, height - 0.05, z, width, 0.05, depth, colour, pattern=patterns.wood)
    for across in (-1, 1):
        for along in (-1, 1):
            stage.box(x + across * (width / 2 - 0.05), 0, z + along * (depth / 2 - 0.05), 0.05, height - 0.05, 0.05, colour)


def pendant(stage, x, y, z, power, shade="#27483c"):
    stage.rod((x, y + 0.15, z), (x, y + 2, z), 0.008, IRON, 3, casts=False)
    stage.lathe(x, y, z, [(0.2, 0), (0.13, 0.12), (0.03, 0.18)], shade, casts=False)
    stage.lathe(x, y, z, [(0, -0.05), (0.07, 0), (0.19, 0.001)], WARM, glow=6)
    stage.lamp((x, y - 0.03, z), WARM, power, (x, 0, z), 125)


def bottle(stage, x, y, z, colour, height=0.3, cap="#c9a24a", **finish):
    with stage.at(x, y, z, scale=height):
        stage.lathe(0, 0, 0, [(0.13, 0), (0.13, 0.6), (0.05, 0.78), (0.05, 0.92)], colour, 10, **finish)
        stage.lathe(0, 0, 0, [(0.06, 0.92), (0.06, 1), (0, 1)], cap, 8)
        stage.lathe(0, 0, 0, [(0.135, 0.25), (0.135, 0.48)], cap, 10)


def candle(stage, x, y, z, height):
    stage.lathe(x, y, z, [(0.06, 0), (0.06, 0.01), (0.03, 0.012), (0.03, height), (0, height)], "#f3e3c0")
    stage.cutout(
        shaded("M0-20Q9-2 0 0Q-9-2 0-20Z", "#ff9a30", "#fff6d8"), (-6, -20, 12, 20), x, y + height, z, 0.075, 100, glow=9
    )
    stage.lamp((x, y + height + 0.06, z - 0.06), "#ffb060", 0.32, haze=1.6)


def files(stage, x, y, z, count):
    chance = random.Random(count)
    for i in range(count):
        with stage.at(x, y + i * 0.034, z, chance.uniform(-14, 14)):
            stage.box(0, 0, 0, 0.29, 0.024, 0.22, PAPER)
            stage.box(0, 0.024, 0, 0.32, 0.01, 0.24, chance.choice(("#b8925a", "#8a4438", "#4f6a80", "#c7ad78")))


def night_window(stage, left, right, bottom, top, z, sky=("#1b2a52", "#5b78ab"), glow=0.9):
    chance = random.Random(5)
    flakes = "".join(
        disc(chance.uniform(0, 100), chance.uniform(0, 100), chance.uniform(0.3, 0.9), "#fff", 0.8) for _ in range(70)
    )
    view = shaded("M0 0H100V100H0Z", *sky) + flakes + line("M0 0H100V100H0ZM50 0V100M0 45H100", "#262229", 4.5)
    stage.art(view, (0, 0, 100, 100), left, right, bottom, top, z - 0.02, glow=glow)
    stage.box((left + right) / 2, bottom - 0.05, z - 0.05, right - left + 0.14, 0.05, 0.14, "#d9d2c4")


def snapshot(look):
    """A print of somebody, 40 by 48 about the origin."""
    picture = clipped(portrait.portrait(look), "M-170-152h340v340h-340Z")
    return rect(-20, -24, 40, 48, "#f4f0e6") + placed(picture, 0, -5.8, 0.1)


def note(width, height, colour=PAPER):
    """A sheet of small print, its top left corner at the origin."""
    rows = "".join(f"M4 {y}h{(width - 8) * (1 - y * 7 % 10 / 28):.0f}" for y in range(7, height - 3, 4))
    return rect(0, 0, width, height, colour) + line(rows, INK, 1, 0.5) + disc(width / 2, 2, 1.4, "#b22")


def missing_poster(look):
    return (
        rect(-26, -38, 52, 78, "#fbf8f0")
        + rect(-26, -38, 52, 14, "#c5262e")
        + text(0, -26.5, "? ? ?", 12, "#fff", 900)
        + placed(snapshot(look), 0, 2)
        + line("M-18 27H18M-12 33H12", INK, 2.4)
    )


def cork(width, height):
    return rect(0, 0, width, height, "#4a3422") + rect(4, 4, width - 8, height - 8, "#a67c4e")
