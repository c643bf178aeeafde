"""Hair. A style is the mass behind the head, the part in front of it, and a few strands."""

import math
import random
from typing import NamedTuple

from svg import INK, clipped, darker, lighter, line, oval, shaded, shape, soft


class Style(NamedTuple):
    back: str
    front: str
    strands: str = ""


def _curls(centres):
    return "".join(f"M{x - r:.0f} {y:.0f}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0" for x, y, r in centres)


def _arc_of_curls(rx, ry, y, start, end, count, size):
    chance = random.Random(count)
    angles = (math.radians(start + (end - start) * i / (count - 1)) for i in range(count))
    return _curls((rx * math.cos(a), y - ry * math.sin(a), size + chance.randint(-3, 4)) for a in angles)


def _wisps():
    chance = random.Random(3)
    roots = [(side, 56 - max(-y - 40, 0) * 0.7, y) for side in (-1, 1) for y in range(-88, 24, 5)]
    return "".join(
        f"M{side * x} {y - 12}q{side * reach * 0.6:.0f} {y / 4 - 12} {side * reach} {y / 4 + chance.randint(4, 34)}"
        f"Q{side * (x + 14)} {y} {side * x} {y + 14}Z"
        for side, x, y in roots
        for reach in [chance.randint(30, 56)]
    )


SIDE_PARTING = (
    "M24-82C8-48-34-38-58-14C-64 10-62 40-60 60C-92 20-92-60-56-96C-30-120 10-118 26-108" "C76-108 92-30 66 46C68 0 58-52 24-82Z"
)
SIDE_STRANDS = "M20-98C-10-70-60-66-74-10M10-106C-30-100-64-76-76-40M16-84C0-60-30-52-52-32M34-96C60-80 72-44 72-10"
DRAWN_BACK = "M4-76C-22-70-54-50-63 6C-84-40-72-110 2-112C72-110 82-40 63 4C56-46 30-70 4-76Z"
DRAWN_STRANDS = "M-2-86C-30-84-58-60-68-24M-4-100C-34-98-56-82-66-56M12-86C38-82 58-58 66-26M12-100C36-98 54-84 62-62"

STYLES = {
    "bald": Style("", ""),
    "long": Style(
        "M0-110C-80-112-94-30-94 40C-94 100-112 150-98 200H96C110 150 92 100 90 40C90-40 80-110 0-110Z",
        SIDE_PARTING,
        SIDE_STRANDS,
    ),
    "wavy": Style(
        "M0-112C-84-114-92-50-98-10C-118 24-92 48-110 80C-130 120-92 136-104 168C-60 196 60 196 104 164"
        "C92 134 126 116 106 78C90 48 114 22 96-10C90-56 80-112 0-112Z",
        SIDE_PARTING,
        SIDE_STRANDS,
    ),
    "bob": Style(
        "M0-110C-86-112-98-20-94 40C-92 76-80 98-56 100H56C80 96 90 74 91 40C94-24 84-110 0-110Z",
        "M-56-28C-62 20-62 60-46 96C-104 86-108-112 0-113C104-112 100 80 54 96C66 56 64 10 58-30"
        "L34-33L30-52L25-33Q-20-36-56-28Z",
        "M-6-102C-30-86-40-62-40-38M6-102C2-80 2-60 2-42M20-102C40-86 48-62 48-40M-40-94C-80-60-84 20-70 70",
    ),
    "lob": Style(
        "M0-110C-84-112-92-30-92 30C-92 70-100 96-80 116H78C98 96 88 70 88 30C88-40 80-110 0-110Z", SIDE_PARTING, SIDE_STRANDS
    ),
    "bun": Style(_curls([(-14, -116, 35)]), DRAWN_BACK, DRAWN_STRANDS),
    "ponytail": Style("M-30-104C-100-140-128-60-112 10C-104 60-124 100-104 146C-70 110-66 60-66 10Z", DRAWN_BACK, DRAWN_STRANDS),
    "plaits": Style(
        _curls((side * (70 + i * 2), 30 + i * 23, 18 - i) for side in (-1, 1) for i in range(7)), DRAWN_BACK, DRAWN_STRANDS
    ),
    "plait": Style(
        "",
        DRAWN_BACK + _curls((-64 - 7 * math.sin(i / 2) + i % 2 * 5, 36 + i * 20, 17) for i in range(10)),
        DRAWN_STRANDS + "".join(f"M-78 {38 + i * 20}q10 12 26 6" for i in range(9)),
    ),
    "wild": Style(
        _wisps(), "M-46-80C-56-56-54-36-57-18L-66 12C-86-20-80-62-46-80ZM48-78C78-56 76-24 64 8L59-20C58-40 58-56 48-78Z"
    ),
    "fringe": Style(
        "",
        "M-60 18C-96-40-76-116 0-116C76-116 92-44 63 14L56-26L44-16L38-32L20-14L14-30L-8-12L-14-30L-36-14" "L-40-30L-54-18Z",
        "M0-104Q-28-70-28-32M6-100Q2-64 2-30M16-102Q34-70 30-32M-22-102Q-60-70-56-32",
    ),
    "tuft": Style("", "M-14-92C-10-116 22-118 24-100C14-108 6-104 8-92C20-84 16-68 4-66C8-78-4-84-14-92Z"),
    "pixie": Style(
        "",
        "M40-66C20-34-20-24-52-22L-62 22C-96-30-80-112-6-118C70-122 90-50 63 12C62-24 56-48 40-66Z",
        "M36-84C10-56-30-44-64-40M30-102C-6-92-50-78-70-50M48-88C62-72 68-50 68-30",
    ),
    "curls": Style(
        _arc_of_curls(82, 88, -14, -50, 230, 19, 27),
        _arc_of_curls(62, 66, -20, 8, 172, 11, 20),
        "M-60-60q6-14 20-10M-26-88q10-10 22-2M14-92q14-4 20 8M46-68q14 0 14 14",
    ),
    "perm": Style(
        _arc_of_curls(66, 80, -16, -8, 188, 14, 19),
        _arc_of_curls(58, 56, -26, 10, 170, 11, 20),
        "M-56-60q6-12 18-8M-24-84q10-10 20-2M14-88q12-4 18 8M44-66q12 0 12 12",
    ),
    "short": Style(
        "",
        "M-30-66C-48-58-54-44-56-22L-62 12L-69-4C-84-56-72-96-38-104C-10-128 60-120 68-80"
        "C78-56 70-24 64 2L58-26C58-44 54-54 48-60C24-52-8-54-30-66Z",
        "M-30-78C0-66 30-68 58-76M-30-90C0-90 30-84 56-92M-24-102C0-110 24-106 42-104M-44-84Q-64-66-66-36",
    ),
    "messy": Style(
        "",
        "M-56-24L-62 14C-78-14-80-44-76-62L-88-68L-68-84L-72-104L-46-104L-36-124L-12-114L12-130L26-114"
        "L56-118L56-100L80-88L72-72C78-46 72-20 64 6L56-44L44-36L38-56L16-36L14-56L-14-34L-14-54L-44-32L-46-46Z",
        "M-6-100Q-26-80-32-54M16-104Q6-80 2-58M36-98Q36-76 28-58M-36-96Q-56-78-62-54",
    ),
    "slick": Style(
        "",
        "M4-66C-14-74-34-78-46-68C-54-54-54-38-57-20L-63 8C-86-50-72-114 2-116C74-114 82-50 64 2L58-24"
        "C58-44 56-58 50-68C36-78 20-72 4-66Z",
        "M2-74Q-2-96-12-110M22-80Q22-98 12-112M44-80Q46-94 36-106M-22-82Q-28-94-34-104M-56-56Q-62-72-56-88",
    ),
    "crop": Style("", "M-48-60L-57-24L-64 4C-78-50-66-104 0-105C64-104 74-50 63 0L57-26L50-60Q0-72-48-60Z"),
    "receding": Style(
        "",
        "M-48-78C-56-56-54-36-57-18L-63 12C-82-20-80-62-48-78ZM50-76C76-56 74-24 63 8L59-20C58-40 58-56 50-76Z",
        "M-60-56Q-70-36-66-10M62-54Q68-36 65-16",
    ),
}


def behind(look):
    colour, back = look.hair_colour, STYLES[look.hair].back
    flow = line(
        "M-80-20C-92 40-76 90-92 170M78-20C90 40 74 90 90 170M-100 20C-84 70-110 100-98 140", lighter(colour, 0.2), 2.5, 0.5
    )
    return (
        (
            shaded(back, darker(colour, 0.4), darker(colour, 0.2), colour, across=True)
            + clipped(soft(oval(0, 90, 62, 110, darker(colour, 0.7)), 8) + flow, back)
        )
        if back
        else ""
    )


def in_front(look):
    colour, style = look.hair_colour, STYLES[look.hair]
    if not style.front:
        return ""
    sheen = soft(oval(22, -88, 44, 13, lighter(colour, 0.45), 0.55), 8) + soft(oval(-80, -10, 24, 90, INK, 0.3), 8)
    strands = line(style.strands, lighter(colour, 0.3), 2.2, 0.55) if style.strands else ""
    return shape(style.front, colour) + clipped(sheen + strands, style.front)
