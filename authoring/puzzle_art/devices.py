"""Fixed machines: the infected server, the scanner, the signal panel and the bin with its letters."""

from creatures import virus
from dots import fingerprint
from motion import loop
from style import (ACID, ALARM, CYAN, GOLD, INK, MINT, ORANGE, SLATE, SLATE_LIGHT, STEEL, STEEL_LIGHT, VIOLET_DARK,
                   WHITE, Sprite, lighter, mix, slab)
from svg import arc, box, circle, line, mirrored, path, place, polygon, star


def _server(t, casing, lamp, emblem):
    drawers = ""
    for row, y in enumerate((19, 39)):
        lamps = "".join(circle(14 + 11 * i, y, 3.4, lamp if (int(t * 8) + 2 * row + i) % 4 < 2 else SLATE) for i in range(2))
        drawers += box(0, y, 68, 16, 4, INK) + line(f"M-26 {y} H0", SLATE_LIGHT, 3.5) + lamps
    feet = mirrored(box(27, 56, 16, 8, 3, INK))
    return feet + slab(84, 108, 11, casing) + box(0, -20, 68, 52, 7, lighter(casing, 0.8)) + place(emblem, y=-20) + drawers


def _virus_server(t):
    return _server(t, VIOLET_DARK, ACID, place(virus(t), scale=0.42))


def _black_fire_server():
    return _server(0, SLATE, ORANGE, polygon(star(9, 22, 15), ORANGE, 1) + circle(0, 0, 10, INK))


def _scanner(progress):
    light = (STEEL, CYAN, MINT)[progress]
    scanned = 64 * progress / 3
    fill = box(0, 22 - scanned / 2, 58, scanned, 5, light, alpha=0.35) if progress else ""
    beam = line(f"M-33 {20 - scanned:.1f} H33", WHITE if progress else ALARM, 3.5)
    lamps = "".join(box(21 * (i - 1), 37, 17, 12, 4, light if i < progress else SLATE, stroke=INK, width=2) for i in range(3))
    return (slab(88, 108, 24, STEEL) + box(0, -11, 66, 70, 15, INK) + fill
            + place(fingerprint(light), y=-11, scale=1.12) + beam + lamps)


def _panel(signal):
    light = (SLATE_LIGHT, ORANGE, GOLD, MINT)[signal]
    waves = "".join(arc(16 + 14 * i, 228, 312, light if i < signal else SLATE, 8) for i in range(3))
    contacts = "".join(place(box(0, -44, 30, 12, 3, GOLD if signal else STEEL), turn=90 * i) for i in range(4))
    screen = box(0, -2, 75, 69, 11, mix(INK, light, 0.12), stroke=light if signal else INK, width=3)
    return contacts + slab(86, 82, 16, SLATE_LIGHT) + screen + place(waves + circle(0, 0, 5.5, light), y=21)


def _envelope():
    return (box(0, 0, 116, 84, 10, "#FFF4D6", stroke=SLATE, width=8)
            + line("M-53 -36 L0 8 L53 -36", SLATE, 8) + circle(0, 8, 13, ALARM))


def _bin():
    """A wire basket: the letters lie behind it and show through."""
    outline = "M-42 -32 L-34 44 Q-33 52 -25 52 H25 Q33 52 34 44 L42 -32Z"
    wires = mirrored(line("M8 -30 L7 50 M25 -30 L21 50", SLATE_LIGHT, 3)) + line("M-38 -4 H38 M-35 24 H35", SLATE_LIGHT, 3)
    lid = line("M-14 -43 V-53 H14 V-43", SLATE, 6) + place(slab(100, 15, 7, SLATE_LIGHT), y=-37)
    return path(outline, STEEL_LIGHT, alpha=0.35) + wires + line(outline, SLATE, 7) + lid


def sprites():
    return {
        "spr_virus_spawner": Sprite(loop(_virus_server, 8)),
        "s_black_fire_spawner": Sprite([_black_fire_server()]),
        "spr_flask": Sprite([_scanner(progress) for progress in range(3)]),
        "spr_link": Sprite([_panel(signal) for signal in range(4)]),
        "s_bin": Sprite([_bin()]),
        "s_letter": Sprite([_envelope()]),
        "spr_goal_letter": Sprite([place(_envelope(), scale=0.68)]),
    }
