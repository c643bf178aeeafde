"""The living threats: the Glitch, the virus and the bug."""

from motion import ease_out, loop, once, pixels, shockwave, span, wave
from style import (ACID, ALARM, CELL, GOLD, INK, ORANGE, SLATE, STEEL, VIOLET, VIOLET_DARK, WHITE, Sprite, darker,
                   lighter, lit)
from svg import around, box, circle, ellipse, line, mirrored, path, place, polygon, vertical

GLITCH_SHADE = "#C2C2C2"
GLITCH_SCREEN = "#222222"


def _glitch_cables(t):
    cables = ""
    for index, x in enumerate((-25, 0, 25)):
        sway = 5 * wave(t, index / 3) + x * 0.25
        cables += (line(f"M{x} 28 Q{x - sway:.1f} 38 {x + sway:.1f} 45", GLITCH_SHADE, 7)
                   + box(x + sway, 47, 14, 10, 3, "#E6E6E6"))
    return cables


def _glitch(t):
    """A stray monitor on cable legs. The game writes its health into the two eye sockets."""
    tear = 6 if 0.55 < t < 0.72 else 0
    aerial = line("M10 -34 L20 -42 L10 -47 L22 -55", GLITCH_SHADE, 5) + box(24, -55, 10, 10, 2, WHITE)
    torn_rows = (box(-44 - tear, -14, 22, 9, 2, WHITE) + box(45 + tear, 9, 20, 9, 2, "#EBEBEB")
                 + box(-52, 3 + 3 * wave(t), 7, 7, 1, GLITCH_SHADE) + box(54, -10 - 3 * wave(t), 7, 7, 1, GLITCH_SHADE))
    shell = box(0, 1, 90, 72, 17, GLITCH_SHADE) + box(0, -2, 90, 69, 17, vertical(-36, 34, WHITE, "#EBEBEB"))
    face = path("M-27 -25 L0 -19 L27 -25 Q37 -26 37 -16 V14 Q37 25 26 25 H-26 Q-37 25 -37 14 V-16 Q-37 -26 -27 -25Z", GLITCH_SCREEN)
    sockets = mirrored(path("M7 -12 L27 -16 V7 Q27 11 23 11 H11 Q7 11 7 7Z", "#9C9C9C"))
    teeth = "".join(polygon([(x - 5, 26), (x, 17), (x + 5, 26)], "#EFEFEF") for x in (-18, -6, 6, 18))
    head = aerial + torn_rows + shell + place(face + sockets, x=-tear / 3) + teeth
    return _glitch_cables(t) + place(head, y=1.5 * wave(t))


def _glitch_switching_off(t):
    squash, shrink = span(t, 0.25, 0.6), span(t, 0.6, 0.9)
    body = place(_glitch(0.6), x=4 * wave(3.3 * t), scale=(1 - shrink, 1 - 0.93 * squash))
    return body + (pixels(span(t, 0.35, 1), (WHITE, GLITCH_SHADE)) if t > 0.35 else "")


def virus(t):
    spikes = ""
    for index in range(9):
        reach = 48 + 3 * wave(t, index / 3)
        spike = line(f"M0 -28 V{-reach:.1f}", VIOLET_DARK, 7) + circle(0, -reach, 7, ACID, stroke=VIOLET_DARK, width=3)
        spikes += place(spike, turn=40 * index)
    body = circle(0, 0, 35, lit(VIOLET, 33), stroke=VIOLET_DARK, width=4)
    spots = circle(-17, 19, 4, VIOLET_DARK, alpha=0.4) + circle(19, 17, 3, VIOLET_DARK, alpha=0.4)
    eye = (path("M-21 -3 Q0 -25 21 -3 Q0 21 -21 -3Z", ACID, stroke=VIOLET_DARK, width=3)
           + ellipse(5 * wave(t), -3, 4, 10, INK))
    return spikes + place(body + spots + eye, scale=1 + 0.025 * wave(t))


def _virus_appearing(t):
    return place(virus(0), turn=-80 * (1 - ease_out(t)), scale=ease_out(t)) + pixels(1 - t, (VIOLET, ACID), 9, size=9)


def _dissolving(t, whole, colors):
    return (place(whole, turn=50 * t, scale=1 - span(t, 0, 0.6) ** 2)
            + shockwave(t, colors[0], 30, 58, 8) + pixels(t, colors))


def _bug(t, shell=ORANGE):
    """A beetle with a dark chip on its back, where the game writes its countdown."""
    legs = ""
    for side in (-1, 1):
        for index, (y, droop) in enumerate(((-12, -16), (6, 2), (22, 20))):
            step = 4 * wave(t, index / 2 + side / 4)
            legs += line(f"M{side * 28} {y} L{side * 46} {y + droop / 4 - 4} L{side * 54} {y + droop + step:.1f}", INK, 5.5)
    feelers = mirrored(line(f"M8 -42 Q11 -56 {23 + 2 * wave(t):.1f} -55", INK, 4))
    head = ellipse(0, -33, 20, 15, INK) + mirrored(circle(9, -39, 4.5, WHITE) + circle(8.5, -39.5, 2, ALARM))
    body = (ellipse(0, 8, 37, 42, darker(shell, 0.4)) + ellipse(0, 5, 35.5, 38, lit(shell, 38))
            + line("M0 -32 V44", darker(shell, 0.5), 3) + mirrored(circle(13, 33, 3.5, darker(shell, 0.5))))
    return legs + feelers + head + body + box(0, 0, 46, 42, 11, INK, stroke=lighter(shell, 0.5), width=2)


def _bug_exploding(t):
    if t < 0.35:
        return place(_bug(4 * t, ALARM), turn=8 * wave(6 * t), scale=1 + t)
    t = span(t, 0.33, 1)
    flash = place(around(polygon([(-16, 0), (0, -80), (16, 0)], ORANGE), 8) + circle(0, 0, 34, GOLD), scale=1 - span(t, 0, 0.6))
    return flash + shockwave(t, ALARM, 50, 120, 16) + pixels(t, (ORANGE, SLATE, STEEL), 16, 40, 120, 22)


def sprites():
    return {
        "spr_pacman": Sprite(loop(_glitch, 12), tinted=True),
        "spr_pacman_destroy": Sprite(once(_glitch_switching_off, 12), tinted=True),
        "spr_virus": Sprite(loop(virus, 12)),
        "spr_virus_appear": Sprite(once(_virus_appearing, 8)),
        "spr_virus_destroy": Sprite(once(lambda t: _dissolving(t, virus(0), (VIOLET, ACID, VIOLET_DARK)), 8)),
        "spr_bug": Sprite(loop(_bug, 8)),
        "spr_bug_destroy": Sprite(once(lambda t: _dissolving(t, _bug(0), (ORANGE, INK, GOLD)), 8)),
        "spr_bug_explosion": Sprite(once(_bug_exploding, 12), size=(2 * CELL, 2 * CELL)),
    }
