"""Whole people, drawn in centimetres from between the feet (up is negative) and stood on a stage."""

import math
from dataclasses import dataclass, replace

from portraits import clothes, hair, portrait
from svg import INK, clipped, darker, disc, lighter, line, oval, placed, polyline, rect, shape, soft

VIEW = (-80, -230, 160, 232)
BUST_VIEW = (-190, -170, 380, 500)
HEAD_SCALE = 0.125


@dataclass(frozen=True)
class Pose:
    """Elbow and hand of each arm, knee and foot of each leg: the picture's left first."""

    arms: tuple = (((-25, -114), (-24, -86)), ((25, -114), (24, -86)))
    legs: tuple = (((-10, -50), (-11, -6)), ((10, -50), (12, -6)))
    drop: float = 0  # how far the body sinks, for sitting
    from_behind: bool = False
    holding: str = ""  # drawn over the body and under the hands


STANDING = Pose()
POCKETS = Pose(arms=(((-28, -116), (-14, -97)), ((28, -116), (14, -97))))
CLASPED = Pose(arms=(((-24, -114), (-3, -96)), ((24, -114), (3, -96))))
SEATED = Pose(
    arms=(((-26, -114), (-8, -108)), ((26, -114), (8, -108))), legs=(((-14, -52), (-12, -6)), ((14, -52), (13, -6))), drop=36
)


def away(pose):
    return replace(pose, from_behind=True)


def walking(phase):
    """A stride straight towards or away from the camera; `phase` counts double steps."""
    swing = math.sin(phase * math.tau)
    legs = tuple(((side * 8, -50 - 5 * max(side * swing, 0)), (side * 6, -6 - 17 * max(side * swing, 0))) for side in (-1, 1))
    arms = tuple(((side * 25, -114), (side * 23 + 2 * swing, -88 + 5 * side * swing)) for side in (-1, 1))
    return Pose(arms, legs, drop=1.5 * abs(swing))


def limb(joints, widths, colour):
    """Tapering segments with round joints."""
    drawn = "".join(disc(*joint, width, colour) for joint, width in zip(joints[:-1], widths))
    for (x0, y0), (x1, y1), w0, w1 in zip(joints, joints[1:], widths, widths[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = (y0 - y1) / length, (x1 - x0) / length
        drawn += shape(
            polyline(
                [
                    (x0 + nx * w0, y0 + ny * w0),
                    (x1 + nx * w1, y1 + ny * w1),
                    (x1 - nx * w1, y1 - ny * w1),
                    (x0 - nx * w0, y0 - ny * w0),
                ]
            )
            + "Z",
            colour,
        )
    return drawn


def _torso(look, pose, hem):
    shoulder, waist = (17.5, 13) if look.feminine else (21.5, 17.5)
    flare = 18 + (hem + 88) * 0.16
    body = (
        f"M-5-151L{3 - shoulder}-146Q{-shoulder}-145 {-shoulder}-138Q{-waist}-120 {-waist}-110L{-flare} {hem}"
        f"Q0 {hem + 4} {flare} {hem}L{waist}-110Q{waist}-120 {shoulder}-138Q{shoulder}-145 {shoulder - 3}-146L5-151Z"
    )
    seams = line(
        f"M0-112V{hem}M{-waist}-110Q0-107 {waist}-110M-9-104L-12 {hem}M10-104L13 {hem}"
        if hem > -80
        else "M-13-100q8 4 16 2M12-124q-2 10-8 16",
        darker(look.cloth, 0.5),
        0.8,
        0.7,
    )
    front = "" if pose.from_behind else placed(clothes.neckwear(look), 0, -165, HEAD_SCALE)
    return shape(body, look.cloth) + clipped(seams + soft(rect(-30, -160, 20, 130, INK, opacity=0.3), 4), body) + front


def _arms(look, pose):
    shoulder, girth = (14.5, 0.82) if look.feminine else (17.5, 1)
    sleeves = hands = ""
    for side, (elbow, hand) in zip((-1, 1), pose.arms):
        colour = darker(look.cloth, 0.22) if side < 0 else lighter(look.cloth, 0.04)
        sleeves += limb([(side * shoulder, -140), elbow, hand], [width * girth for width in (6, 5.2, 3.8)], colour)
        turn = math.degrees(math.atan2(hand[1] - elbow[1], hand[0] - elbow[0]))
        hands += placed(oval(4, 0, 5.6, 3.2, look.skin) + line(f"M1 {side}L5 {4 * side}", look.skin, 2), *hand, girth, turn)
    return sleeves + pose.holding + hands


def figure(look, pose=STANDING, trousers="#23262f", hem=-88, head_size=1.0):
    """`hem` is where the top ends: -88 for a jacket, -50 for a long coat or a dress."""
    girth = 0.85 if look.feminine else 1
    legs = "".join(
        limb([(side * 8, -90 + pose.drop), knee, foot], [9.5 * girth, 6.8 * girth, 4.6 * girth], trousers)
        + oval(foot[0] + side, foot[1] + 2, 6.2 * girth, 4.4, "#17151b")
        for side, (knee, foot) in zip((-1, 1), pose.legs)
    )

    def on_neck(drawing):
        return placed(placed(drawing, 0, -112, turn=look.tilt), 0, -151, HEAD_SCALE * head_size, flip=look.faces_left)

    if pose.from_behind:
        upper = _arms(look, pose) + _torso(look, pose, hem) + on_neck(portrait.back_of_head(look))
    else:
        upper = on_neck(hair.behind(look)) + _torso(look, pose, hem) + on_neck(portrait.head(look)) + _arms(look, pose)
    return legs + placed(upper, 0, pose.drop)


def person(stage, look, x, z, pose=STANDING, y=0, height=1.78, pixels=1100, **dress):
    stage.cutout(figure(look, pose, **dress), VIEW, x, y, z, height * VIEW[3] / 178, pixels, rounded=True)


def close_up(stage, look, x, eye_level, z, added="", pixels=1400):
    """Head and shoulders at life size; `added` is drawn over them in the head's coordinates."""
    metres = HEAD_SCALE / 100
    stage.cutout(
        portrait.bust(look) + added,
        BUST_VIEW,
        x,
        eye_level - (BUST_VIEW[1] + BUST_VIEW[3]) * metres,
        z,
        BUST_VIEW[3] * metres,
        pixels,
        rounded=True,
    )


def umbrella(x=8, colour="#16171e"):
    """Held in the hand at (x, -122)."""
    canopy = "M-56 0C-50-36 50-36 56 0Q42-7 28 1Q14-6 0 2Q-14-6-28 1Q-42-7-56 0Z"
    ribs = line("M0-27Q-22-20-28 1M0-27V2M0-27Q22-20 28 1", lighter(colour, 0.2), 0.7)
    return line(f"M{x}-118V-222", "#444", 1.2) + placed(shape(canopy, colour) + ribs, x, -188)


UNDER_UMBRELLA = Pose(arms=(STANDING.arms[0], ((26, -114), (15, -124))), holding=umbrella(13))
