"""Hely's crayon drawings, as lists of strokes on a 400 by 300 sheet so that they can be drawn bit by bit."""

import math
import random

from svg import line, polyline, rect, tag

GREEN, BLACK, BROWN, BLUE, RED, YELLOW, PINK = "#1f8a45", "#26232a", "#8a5226", "#3a7fd6", "#dc3a30", "#f2b91c", "#e66aa0"
WAX = (
    '<filter id="wax" filterUnits="userSpaceOnUse" x="0" y="0" width="400" height="300">'
    '<feTurbulence type="fractalNoise" baseFrequency="0.7" numOctaves="1"/>'
    '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 4 -0.8"/>'
    '<feComposite in="SourceGraphic" operator="in"/></filter>'
)


def _stroke(colour, *numbers):
    return colour, list(zip(numbers[::2], numbers[1::2]))


def _loop(colour, x, y, radius, filled=False):
    steps = 34 if filled else 12
    return colour, [
        (x + r * math.cos(i * 0.62), y + r * math.sin(i * 0.62))
        for i in range(steps)
        for r in [radius * (min(1, 1.3 - i / 28) if filled else 1)]
    ]


def _box(colour, left, top, right, bottom):
    return _stroke(colour, left, top, right, top, right, bottom, left, bottom, left, top)


def _scribble(colour, left, top, right, bottom, step=3):
    return colour, [(x + 3 * (i % 2), top if i % 2 else bottom) for i, x in enumerate(range(left, right, step))]


def _trailer(x, y, colour):
    return [
        _box(colour, x, y, x + 96, y + 52),
        _box(BLUE, x + 10, y + 10, x + 34, y + 28),
        _scribble(YELLOW, x + 12, y + 12, x + 32, y + 26),
        _box(BROWN, x + 60, y + 12, x + 82, y + 52),
        _loop(BLACK, x + 30, y + 58, 9, True),
    ]


def _stick(colour, x, y):
    return [
        _loop(colour, x, y, 12),
        _stroke(colour, x, y + 12, x, y + 52, x - 13, y + 80),
        _stroke(colour, x, y + 52, x + 13, y + 80),
        _stroke(colour, x - 22, y + 36, x, y + 22, x + 22, y + 36),
        _loop(BLACK, x - 4, y - 2, 0.5),
        _loop(BLACK, x + 4, y - 2, 0.5),
    ]


def car(x, y):
    return [
        _box(GREEN, x, y, x + 200, y + 30),
        _stroke(GREEN, x + 4, y, x + 10, y - 26, x + 138, y - 26, x + 156, y),
        _stroke(GREEN, x + 54, y - 26, x + 54, y, x + 100, y, x + 100, y - 26),
        _loop(BLACK, x + 40, y + 36, 14, True),
        _loop(BLACK, x + 160, y + 36, 14, True),
        _stroke(BLACK, x + 24, y - 26, x + 24, y - 35, x + 120, y - 35, x + 120, y - 26),
        _loop(YELLOW, x + 204, y + 10, 7, True),
        _scribble(GREEN, x + 2, y + 2, x + 198, y + 26),
    ]


def night_visitor():
    dog = [
        _scribble(BROWN, 146, 232, 204, 250, 2),
        _loop(BROWN, 214, 224, 12, True),
        _stroke(BROWN, 220, 222, 238, 228, 220, 232),
        _stroke(BROWN, 206, 216, 204, 202, 214, 212),
        _stroke(BROWN, 148, 236, 132, 216),
        _loop(BLACK, 217, 221, 0.8),
        *(_stroke(BROWN, x, 248, x - 1, 278, x + 7, 278, x + 2, 248) for x in (149, 166, 197)),
    ]
    hat = [_stroke(BLACK, 60, 186, 102, 186), _scribble(BLACK, 70, 166, 91, 185, 2), _stroke(RED, 103, 234, 150, 208, 204, 230)]
    braids = [
        _stroke(BLACK, 330, 185, 330 + s * 14, 190, 330 + s * 20, 200, 330 + s * 15, 206, 330 + s * 24, 214, 330 + s * 20, 222)
        for s in (-1, 1)
    ]
    return [
        _scribble(BLUE, 8, 8, 392, 26, 5),
        _loop(YELLOW, 356, 50, 17, True),
        *_trailer(22, 66, RED),
        *car(160, 104),
        *_stick(BLACK, 81, 198),
        *hat,
        *dog,
        *_stick(PINK, 330, 198),
        _stroke(PINK, 330, 222, 312, 258, 348, 258, 330, 222),
        *braids,
    ]


def black_water():
    sleepers = [
        stroke
        for x, y, colour in ((34, 206, RED), (146, 256, BLUE), (30, 266, PINK))
        for stroke in (
            _loop(colour, x, y, 13),
            _stroke(BLACK, x - 7, y - 2, x - 2, y),
            _stroke(BLACK, x + 2, y, x + 7, y - 2),
            _stroke(colour, x + 13, y, x + 56, y + 2, x + 84, y - 8),
            _stroke(colour, x + 56, y + 2, x + 84, y + 10),
            _stroke(colour, x + 38, y - 14, x + 22, y, x + 38, y + 16),
            _stroke(BLACK, x + 10, y - 32, x + 20, y - 32, x + 10, y - 22, x + 21, y - 22),
        )
    ]
    tap = [
        _stroke(BLUE, 392, 62, 300, 62, 274, 76, 268, 118, 304, 118, 308, 96, 392, 96),
        _scribble(BLUE, 300, 65, 390, 93, 5),
        _stroke(RED, 336, 62, 336, 34, 310, 34, 362, 34),
    ]
    drops = [
        stroke
        for x, y in ((286, 150), (300, 192), (276, 226))
        for stroke in (_stroke(BLACK, x - 9, y - 3, x, y - 22, x + 9, y - 3), _loop(BLACK, x, y, 10, True))
    ]
    return [*_trailer(16, 34, GREEN), *_trailer(132, 84, RED), *sleepers, *tap, *drops, _scribble(BLACK, 250, 262, 360, 278)]


def doodle(number):
    """One of the everyday pictures: a house, a flower or two friends, under the sun."""
    colour = (RED, BLUE, PINK, GREEN)[number % 4]
    subjects = (
        [_box(colour, 120, 140, 270, 260), _scribble(colour, 122, 142, 268, 258), _stroke(BROWN, 100, 140, 195, 56, 290, 140)],
        [
            _stroke(GREEN, 200, 270, 200, 150),
            *(_loop(colour, 200 + 50 * math.cos(a), 116 + 50 * math.sin(a), 26, True) for a in range(6)),
        ],
        [*_stick(colour, 160, 160), *_stick(BROWN, 210, 170), _scribble(BLUE, 110, 30, 380, 70)],
    )
    return [_loop(YELLOW, 56, 54, 30, True), _scribble(GREEN, 10, 262, 390, 290), *subjects[number % 3]]


def sheet(strokes, progress=1.0):
    """The drawing that far along, and where the crayon is."""
    chance, drawn = random.Random(7), ""
    remaining = max(2, round(progress * sum(len(points) for _, points in strokes)))
    for colour, points in strokes:
        shaky = [(x + chance.uniform(-1.6, 1.6), y + chance.uniform(-1.6, 1.6)) for x, y in points][:remaining]
        drawn, tip, remaining = drawn + line(polyline(shaky), colour, 3.8), shaky[-1], remaining - len(shaky)
        if not remaining:
            break
    return WAX + rect(0, 0, 400, 300, "#f6f1e4") + tag("g", drawn, filter="url(#wax)"), tip


def stick(colour):
    """The crayon itself, its point at the origin."""
    return line("M0 0L7 7", colour, 5) + line("M9 9L52 52", colour, 10) + line("M19 19L42 42", "#fff", 10, 0.35)
