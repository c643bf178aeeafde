"""Painted props: the dog, the bicycle, trees, flames, hands and small things. Units are centimetres."""

import math
import random

from props.people import limb
from svg import INK, darker, disc, lighter, line, oval, placed, polyline, rect, ring, shaded, shape, smooth, soft

SNOW = "#e9eef6"
STEEL = "#c3cad2"
PANNIER_YELLOW = "#ffcd1c"


def dog_head(coat):
    """Faces right, the origin at the throat."""
    return (
        shape("M-12 10L-8-12Q-2-22 8-19L14-13L29-9Q31-2 26 0L22 4L19 1L15 5L11 2L6 5L6 14Z", coat)
        + shape("M-1-20Q-14-24-13-6Q-4-8-1-20Z", darker(coat, 0.5))
        + disc(28.5, -7, 2.4, INK)
        + disc(9, -12.5, 1.6, INK)
        + line("M26-2L14-3M6-16l7 1", darker(coat, 0.6), 0.9)
        + line("M-11 5L6 9", "#a22", 3)
    )


def three_legged_dog(coat):
    """Side on and facing right, feet on y = 0."""
    body = "M-36-56Q-10-60 18-60L28-74L42-66Q40-46 28-36L22-33L18-35L12-32L6-36Q-12-46-22-42Q-40-38-36-56Z"
    return (
        limb([(-28, -50), (-34, -28), (-46, -17), (-46, 0)], [8, 4.5, 2.6, 2.6], coat)
        + limb([(-24, -48), (-15, -30), (-23, -15), (-19, 0)], [8, 4.5, 2.6, 2.8], coat)
        + limb([(25, -44), (24, -24), (26, 0)], [6.5, 3.4, 2.8], coat)
        + line("M-34-55Q-54-56-58-74", coat, 4)
        + shape(body, coat)
        + placed(dog_head(coat), 37, -74)
    )


def paw_tracks(count, colour="#56668c"):
    """Groups of three prints running up from the origin, 50 apart."""
    paw = shape("M-3.6 3Q0-4 3.6 3Q0 5.4-3.6 3Z", colour) + "".join(
        oval(x, y, 1.4, 2, colour) for x, y in ((-4.4, -1.6), (-1.7, -4.6), (1.7, -4.6), (4.4, -1.6))
    )
    return "".join(
        placed(paw, x + 4 * math.sin(i), y - 50 * i, turn=x) for i in range(count) for x, y in ((-7, -8), (7, -10), (0, -24))
    )


BICYCLE_VIEW = (-92, -112, 184, 114)


def bicycle(tinsel=False, spin=0):
    spokes = "".join(placed(line("M-31 0H31", STEEL, 0.5), turn=turn + spin) for turn in range(0, 180, 15))
    wheel = spokes + ring(0, 0, 32, "#15151a", 4) + ring(0, 0, 29.5, STEEL, 1.4) + disc(0, 0, 2.5, STEEL)
    frame = line("M-54-34L-10-30L-24-80L-54-34M-10-30L40-74L37-84L-23-76M40-74L54-34", "#1fa6a4", 3.8)
    fittings = (
        line("M-24-80L-27-91M37-84L34-99Q46-104 52-98M-86-70H-30M-10-30L0-15h7", STEEL, 2.2)
        + ring(-10, -30, 8, STEEL, 2)
        + shape("M-41-96Q-30-99-13-93Q-28-88-39-90Z", INK)
        + line("M46-101L54-98", INK, 3.6)
    )
    pannier = (
        shaded("M-82-73H-38L-41-36Q-60-30-79-36Z", PANNIER_YELLOW, "#e3a50e")
        + rect(-83, -75, 46, 14, "#ffe066", 4)
        + line("M-71-73V-52M-49-73V-52", INK, 2.2)
        + rect(-68, -45, 16, 3.5, "#fff")
    )
    chance = random.Random(1)
    garland = "".join(
        placed(
            line("M-4 0H4", chance.choice(("#ff4a5e", "#fff2c4", "#ff4a5e", "#ffd257")), 0.8),
            30 + i * 0.2,
            -98 + 9 * math.sin(i / 15) ** 2 - i / 40,
            turn=chance.randint(0, 180),
        )
        for i in range(130)
    )
    return placed(wheel, -54, -34) + placed(wheel, 54, -34) + frame + fittings + pannier + (garland if tinsel else "")


def bare_tree(seed):
    chance = random.Random(seed)

    def branch(x, y, angle, length, width):
        if width < 1.1:
            return ""
        end = x + length * math.sin(angle), y - length * math.cos(angle)
        limb_line = line(
            f"M{x:.0f} {y:.0f}q{chance.uniform(-14, 14):.0f} {(end[1] - y) / 2:.0f} {end[0] - x:.0f} {end[1] - y:.0f}",
            "#221d22",
            width,
        )
        return limb_line + "".join(
            branch(
                *end,
                angle * 0.9 + side * chance.uniform(0.15, 0.62),
                length * chance.uniform(0.62, 0.84),
                width * chance.uniform(0.6, 0.74),
            )
            for side in (-1, 1)
        )

    return branch(0, 0, 0, 215, 32)


def fir(green="#172b2a", snowy=True):
    """600 tall."""
    chance, drawn = random.Random(2), rect(-10, -60, 20, 60, "#241b18")
    for tier in range(10):
        y, half = -50 - tier * 52, 180 - tier * 17
        hem = [(half * (1 - i / 6), y + (chance.uniform(4, 20) if i % 2 == 0 else -10)) for i in range(13)]
        drawn += shaded(
            polyline([(0, y - 84), (half * 0.5, y - 34), *hem, (-half * 0.5, y - 34)]) + "Z",
            darker(green, 0.5),
            lighter(green, 0.07),
        )
        if snowy:
            drawn += "".join(
                line(
                    f"M{side * half * 0.25} {y - 28}Q{side * half * 0.5} {y - 12} {side * half * chance.uniform(0.6, 0.9):.0f} {y - 2}",
                    SNOW,
                    11,
                )
                for side in (-1, 1)
            )
    return drawn


FLAME_VIEW = (-340, -560, 680, 560)


def flames(seconds, seed=0):
    drawn = ""
    for colour, reach, spread in (("#c8340c", 520, 270), ("#f2701a", 400, 245), ("#ffb23c", 270, 215), ("#fff0b4", 140, 170)):
        chance = random.Random(reach + seed)
        for i in range(13):
            x, phase = spread * (i / 6 - 1), chance.uniform(0, 9)
            tall = reach * (1 - 0.5 * abs(i / 6 - 1) ** 1.5) * (0.72 + 0.26 * math.sin(seconds * chance.uniform(4, 8) + phase))
            spine = [
                (x + 30 * k * math.sin(k * 7 - seconds * 9 + phase) + 36 * k, -tall * k, 44 * (1 - k) ** 0.9)
                for k in (0, 0.25, 0.5, 0.75, 1)
            ]
            drawn += shape(smooth([(cx - w, y) for cx, y, w in spine] + [(cx + w, y) for cx, y, w in spine[::-1]]), colour, 0.85)
    return soft(drawn, 4)


def _finger(joints, width, skin):
    return line(polyline(joints), darker(skin, 0.35), width + 0.25) + line(polyline(joints), skin, width)


def flat_hand(skin, sleeve, banded_nails=False):
    """Seen from above with the fingers up, the origin in the palm."""
    fingers = (
        ((3, 3), (7.6, -2.2)),
        ((2.5, -3), (4, -10.6)),
        ((0.4, -3), (0.6, -11.8)),
        ((-1.6, -3), (-2.7, -10.8)),
        ((-3.1, -2), (-5.8, -8)),
    )
    bands = line("M-0.55 0.1h1.1M-0.55 0.75h1.1", "#fff", 0.24) if banded_nails else ""
    nail = rect(-0.66, -0.5, 1.32, 1.8, "#b56a66", 0.6) + bands if banded_nails else ""
    drawn = "".join(
        _finger(finger, 2.1, skin)
        + placed(nail, *finger[1], turn=math.degrees(math.atan2(finger[1][0] - finger[0][0], finger[0][1] - finger[1][1])))
        for finger in fingers
    )
    return drawn + shape("M-4.3-3Q0-5.6 3.8-3.4L5 2L3 8H-3Q-4.8 2-4.3-3Z", skin) + _cuff(sleeve)


def _cuff(sleeve):
    return shaded("M-3.8 7H3.8L7 50H-7Z", darker(sleeve), lighter(sleeve, 0.1), across=True) + rect(
        -4, 6.4, 8, 2.4, darker(sleeve, 0.2), 0.8
    )


def pinching_hand(skin, sleeve):
    """A right hand whose thumb and forefinger meet at the origin; the arm runs down and to the right."""
    fingers = "".join(
        _finger(joints, 2.1, skin)
        for joints in (
            ((9, 4), (9.4, -0.6), (7.4, -2.4)),
            ((8, 3), (7, -2.6), (4.4, -3.8)),
            ((6.6, 3), (4.6, -2.8), (1.8, -3.2)),
            ((5.4, 3), (3, -1.4), (0.4, -0.9)),
        )
    )
    back = shape("M3.8 1.6Q7-1 10.3 2Q11.6 6 11.6 10L6 12.6Q2.6 8 3.8 1.6Z", skin) + line(
        "M6 2.4L7.6 7M8.2 2.4L9 6.4", darker(skin, 0.2), 0.2
    )
    return fingers + _finger(((5.6, 8), (1.8, 4.8), (0.2, 1.1)), 2.3, skin) + back + placed(_cuff(sleeve), 5.8, 4.2, turn=-24)


def scissors(opening):
    """The pivot at the origin, the blades pointing left."""
    half = shape("M2-0.5L-9-0.1Q-4 1.1 0 0.8L3 1.4Z", STEEL) + ring(4.6, 1.5, 1.6, STEEL, 0.6)
    return placed(half, turn=opening) + placed(placed(half, turn=180, flip=True), turn=-opening) + disc(0, 0, 0.35, INK)


def lock_of_hair(colour, tied=True):
    """Hangs 12 down from the origin."""
    chance = random.Random(colour)
    strands = "".join(
        line(
            f"M{k * 0.7:.2f}-1Q0 0.6 {k * 0.3:.2f} 2C{k + 1.2:.2f} 5 {k - 1.4:.2f} 8 {k * 1.1 + 0.6:.2f} {chance.uniform(10, 12):.1f}",
            lighter(colour, chance.uniform(0, 0.22)),
            0.3,
        )
        for k in (i / 8 - 1 for i in range(17))
    )
    return strands + (line("M-0.5 1h1M-0.5 1.4h1M0.4 1.2q2-1.4 1.6 0.2L0.4 1.2l1.6 2", "#f4ead6", 0.2) if tied else "")
