"""What shares a cell with a piece. All of it leaves the piece's colour in view."""

from motion import ease_out, loop, once, pixels, span
from style import (ALARM, CYAN, CYAN_DARK, DOT_COLORS, GOLD, GOLD_DARK, INK, MINT, SLATE, SLATE_LIGHT, STEEL,
                   STEEL_LIGHT, WHITE, Sprite, lighter)
from svg import around, box, circle, line, mirrored, path, place, polygon, star, vertical


def _strand(t=0):
    """A diagonal chain, snapping in the middle as t grows."""
    ring = box(0, 0, 30, 19, 9.5, stroke=SLATE, width=8) + box(0, 0, 30, 19, 9.5, stroke=STEEL_LIGHT, width=3.5)
    bar = line("M-11 0 H11", SLATE, 9) + line("M-11 0 H11", STEEL, 4)
    links = [(ring, x) for x in (-57, -19, 19, 57)] + [(bar, x) for x in (-38, 0, 38)]
    flying = (place(link, x + (x > 0 or -1) * 8 * ease_out(t), 22 * t * (-1) ** i, 110 * t * (-1) ** i, 1 - t * t)
              for i, (link, x) in enumerate(links))
    return place("".join(flying), turn=45)


def _snapping(t):
    return _strand(t) + pixels(t, (GOLD, STEEL), 7, 4, 46, 9)


def _padlock(lift=0):
    """Its body is a window on the locked piece."""
    shackle = "M-23 -29 V-33 C-23 -62 23 -62 23 -33 V-28"
    body = (box(0, 8, 84, 68, 15, GOLD, alpha=0.1) + box(0, 9, 84, 68, 15, stroke=GOLD_DARK, width=11)
            + box(0, 7.5, 84, 68, 15, stroke=GOLD, width=6))
    keyhole = path("M-4 7 A9 9 0 1 1 4 7 L7 23 H-7Z", INK, stroke=WHITE, width=2)
    return place(line(shackle, SLATE, 12) + line(shackle, STEEL_LIGHT, 5), y=2 - 7 * lift, turn=-14 * lift) + body + keyhole


def _unlocking(t):
    leaving = span(t, 0.45, 1)
    lock = place(_padlock(ease_out(span(t, 0, 0.35))), scale=1 - 0.5 * leaving, alpha=1 - leaving)
    return lock + (pixels(leaving, (GOLD, GOLD_DARK), 10, 34) if leaving else "")


def _gate(closed):
    """Bars slide out of two posts; closed runs from 0 to 1."""
    lamp = ALARM if closed > 0.5 else MINT
    tip = 52 * (1 - closed)
    bars = "".join(line(f"M52 {y} H{tip:.1f}", SLATE, 9) + line(f"M52 {y - 1} H{tip:.1f}", STEEL, 3) for y in (-39, -13, 13, 39))
    haze = box(0, 0, 108, 108, 6, SLATE, alpha=0.16 * closed)
    post = box(54, 0, 14, 116, 6, SLATE) + "".join(box(54, y, 6, 18, 3, lamp) for y in (-38, 0, 38))
    return haze + mirrored(bars if closed else "") + mirrored(post)


def _portal(t):
    """Rings rise from a pad; an entry plays this backwards, an exit upside down."""
    glow = box(0, 8, 104, 96, 4, vertical(-40, 56, (CYAN, 0), (CYAN, 0.12), (CYAN, 0.65)))
    rings = ""
    for index in range(3):
        height = (t + index) / 3
        rings += line(f"M-49 {52 - 70 * height:.1f} H49", CYAN_DARK, 3.5, 0.8 * (1 - height))
    pad = box(0, 57, 116, 12, 6, SLATE) + box(0, 55, 92, 5, 2.5, CYAN) + mirrored(box(54, 49, 9, 22, 4, SLATE))
    return glow + rings + pad


def _powder():
    """An encryption field: a honeycomb, thickest in the corners where no piece hides it."""
    combs = "".join(polygon([(x + dx, y + dy) for dx, dy in star(6, radius)], CYAN_DARK, 0, alpha)
                    for x, y, radius, alpha in ((44, 43, 10, 0.6), (26, 50, 6, 0.4), (50, 25, 6, 0.4), (0, 51, 3.5, 0.35)))
    return box(0, 0, 120, 120, 16, CYAN, alpha=0.12) + around(combs, 4)


def _dead_pixel():
    colors = list(DOT_COLORS.values())
    steps = range(-50, 51, 20)
    border = [(x, y) for x in steps for y in steps if 50 in (abs(x), abs(y))]
    cells = "".join(box(x, y, 15, 15, 2, INK if (i * 7) % 4 == 0 else colors[i * 2 % 5], alpha=0.8) for i, (x, y) in enumerate(border))
    return box(0, 0, 122, 122, 6, SLATE_LIGHT, alpha=0.2) + cells


def _ice_icon():
    flake = around(line("M0 0 V-24 M-7 -21 L0 -14 L7 -21", WHITE, 4), 6)
    return box(0, 0, 74, 74, 13, vertical(-37, 37, lighter(CYAN, 0.3), "#2BB8E0"), stroke=CYAN_DARK, width=4) + flake


def sprites():
    return {
        "s_chain": Sprite([_strand(), mirrored(_strand())]),
        "spr_chain_strand": Sprite([_strand(), _strand()]),
        "spr_chain_destroy": Sprite(once(_snapping, 9)),
        "spr_lock": Sprite([_padlock()]),
        "spr_lock_destroy": Sprite(once(_unlocking, 14)),
        "spr_gate": Sprite([_gate(0), _gate(1)]),
        "spr_gate_open": Sprite(once(lambda t: _gate(1 - t), 7)),
        "spr_gate_close": Sprite(once(_gate, 7)),
        "spr_portal": Sprite(loop(_portal, 12)),
        "spr_powder": Sprite([_powder()]),
        "spr_dead_pixel": Sprite([_dead_pixel()]),
        "spr_goal_ice": Sprite([_ice_icon()]),
    }
