"""Movements shared by the animations. Each takes the time t, from 0 to 1."""

import math
import random

from svg import box, circle, place, polar, polygon


def loop(draw, count):
    return [draw(i / count) for i in range(count)]


def once(draw, count):
    """The frames between two resting states, which are themselves left out."""
    return [draw((i + 1) / (count + 1)) for i in range(count)]


def wave(t, phase=0):
    return math.sin(2 * math.pi * (t + phase))


def span(t, start, end):
    """The time within a stretch of the animation."""
    return min(1.0, max(0.0, (t - start) / (end - start)))


def ease_out(t):
    return 1 - (1 - t) ** 2.5


def _scatter(t, shape, colors, count, start, reach):
    chance = random.Random(count)
    drawing = ""
    for i in range(count):
        distance = start + (reach * chance.uniform(0.7, 1) - start) * ease_out(t)
        x, y = polar(distance, 360 * (i + chance.uniform(-0.3, 0.3)) / count)
        turn = chance.uniform(0, 360) + chance.uniform(-140, 140) * t
        drawing += place(shape(colors[i % len(colors)]), x, y, turn, chance.uniform(0.7, 1.2) * (1 - t ** 1.5))
    return drawing


def pixels(t, colors, count=12, start=18, reach=58, size=13):
    """Square bits flying outwards and shrinking."""
    return _scatter(t, lambda color: box(0, 0, size, size, size / 6, color), colors, count, start, reach)


def shards(t, colors, count=8, start=22, reach=54, size=19):
    corners = [(-size, -size * 0.4), (size * 0.3, -size * 0.8), (size * 0.9, size * 0.2), (-size * 0.2, size * 0.8)]
    return _scatter(t, lambda color: polygon(corners, color, 1), colors, count, start, reach)


def shockwave(t, color, start, reach, width):
    if not 0 < t < 1:
        return ""
    return circle(0, 0, start + (reach - start) * ease_out(t), stroke=color, width=width * (1 - t), alpha=1 - t * t)


def struck(t, damaged, colors):
    """A piece rocking from a hit while chips fly off it."""
    rocking = place(damaged, turn=7 * wave(2 * t) * (1 - t), scale=1 - 0.12 * (1 - t) ** 2)
    return rocking + shards(t, colors, count=6, start=40, reach=60, size=9)


def shattered(t, whole, colors):
    return place(whole, scale=1 - span(t, 0, 0.4) ** 2) + shards(t, colors) + pixels(t, colors, 7, 30, 62, 7)
