"""Obstacles that break: stones, firewalls, armour, twin blocks and the glass box."""

from motion import once, shattered, struck
from style import (CYAN, DOT_COLORS, GOLD, INK, SLATE, SLATE_LIGHT, STEEL, STEEL_LIGHT, WHITE, Sprite, darker,
                   lighter, lit, slab)
from svg import around, box, circle, line, path, place, polygon, star, through

HIT_FRAMES = 6
DESTROY_FRAMES = 8


def _rock(color):
    outer, inner = star(6, 46, turn=0), [(x, y - 3) for x, y in star(6, 30, turn=0)]
    shades = (darker(color, 0.3), darker(color, 0.42), darker(color, 0.2),
              lighter(color, 0.25), lighter(color, 0.45), color)
    facets = "".join(polygon([outer[i], outer[(i + 1) % 6], inner[(i + 1) % 6], inner[i]], shade, 0.5)
                     for i, shade in enumerate(shades))
    return polygon(outer, darker(color, 0.5), 4) + facets + polygon(inner, lighter(color, 0.12))


def _stones():
    cracked = _rock(STEEL) + line("M8 -40 L-3 -20 L9 -6 L-6 10 L1 24 L-6 40 M9 -6 L27 0 M-6 10 L-22 5", SLATE, 4)
    barred = circle(0, -3, 15, stroke=STEEL_LIGHT, width=5) + line("M-10 7 L10 -13", STEEL_LIGHT, 5)
    studs = "".join(circle(x, y, 6.5, STEEL_LIGHT, stroke=INK, width=2.5) for x, y in star(6, 45, turn=0))
    return [cracked, _rock(SLATE) + barred + studs]


def _brick(x, y, w, h):
    return box(x, y + 1.5, w, h, 5, "#D2D2D2") + box(x, y - 1, w, h - 3, 5, WHITE)


def _firewalls():
    """The middle stays plain in the weak wall, since a turn block writes its number there."""
    def wall(top_row):
        middle = [(-40, 0, 18), (0, 0, 54), (40, 0, 18)]
        bottom = [(-25.5, 34, 47), (25.5, 34, 47)]
        return "".join(_brick(x, y, w, 29) for x, y, w in top_row + middle + bottom)

    mortar = "#9A9A9A"
    broken = "M-44 -53 H-6 Q3 -53 3 -44 V-20 H44 Q54 -20 54 -10 V45 Q54 55 44 55 H-44 Q-54 55 -54 45 V-43 Q-54 -53 -44 -53Z"
    weak = (path(broken, mortar) + wall([(-25.5, -34, 47)]) + place(_brick(0, 0, 22, 15), 20, -29, 10)
            + line("M-30 -48 L-22 -37 L-29 -29 L-24 -21 M30 21 L22 32 L31 39 L27 48", mortar, 3))
    flame = "M2 -27 C4 -13 19 -9 19 7 C19 30 -19 30 -19 7 C-19 0 -15 -5 -11 -9 Q-10 -2 -6 0 Q-9 -16 2 -27Z"
    strong = (box(0, 1, 112, 112, 13, "#787878") + wall([(-25.5, -34, 47), (25.5, -34, 47)])
              + circle(0, 0, 33, "#787878") + place(path(flame, WHITE), scale=0.92))
    return [weak, strong]


def _armor():
    rivets = around(circle(39, 39, 4.5, STEEL_LIGHT, stroke=SLATE, width=2), 4)

    def emblem(color):
        return polygon(star(8, 23, 12), color, 1.5)

    weak = (slab(108, 108, 12, STEEL) + rivets + emblem(SLATE)
            + line("M-14 -54 L-6 -38 L-15 -29 L-6 -16 M54 12 L38 8 L31 19 L14 10 M-22 54 L-14 36 L-20 28 L-9 14", SLATE, 4))
    stripes = "".join(polygon([(x, 7), (x + 9, -7), (x + 19, -7), (x + 10, 7)], INK) for x in range(-48, 40, 19))
    hazard = box(0, 0, 98, 15, 3, GOLD) + stripes
    strong = slab(110, 110, 12, SLATE) + place(hazard, y=-39) + place(hazard, y=38) + emblem(GOLD)
    return [weak, strong]


def _twin_half(color, flipped):
    sign = -1 if flipped else 1
    corners = [(sign * x, sign * y) for x, y in ((-47, -35), (35, 47), (-47, 47))]
    if color is None:
        outline = through(corners) + "Z"
        return path(outline, STEEL_LIGHT, alpha=0.5) + line(outline, STEEL, 3)
    inset = [(sign * x, sign * y - 2) for x, y in ((-35, -5), (5, 35), (-35, 35))]
    return (place(polygon(corners, darker(color, 0.35), 6), y=2) + place(polygon(corners, lit(color, 50), 6), y=-2)
            + line(through(inset) + "Z", WHITE, 3.5, 0.55))


def _twin_halves():
    return [_twin_half(color, flipped) for flipped in (False, True) for color in (*DOT_COLORS.values(), None)]


def _boxes():
    glass = box(0, 0, 102, 102, 12, CYAN, alpha=0.08) + line("M-38 -18 L-18 -38 M-38 -4 L-4 -38", WHITE, 4, 0.8)
    cracks = line("M50 -24 L31 -17 L26 -31 M31 -17 L22 -2 M-22 50 L-16 33 L-31 25 M-16 33 L-2 27", SLATE_LIGHT, 2.8)
    corner = line("M27 50 H40 Q50 50 50 40 V27", SLATE, 15) + circle(46.5, 46.5, 3.2, CYAN)
    return [glass + cracks + box(0, 0, 102, 102, 12, stroke=STEEL, width=6),
            glass + box(0, 0, 101, 101, 12, stroke=SLATE_LIGHT, width=9) + around(corner, 4)]


def _breakable(name, action_prefix, states, debris, tinted=False):
    weak = states[0]
    return {
        name: Sprite(states, tinted=tinted),
        f"{action_prefix}_hit": Sprite(once(lambda t: struck(t, weak, debris), HIT_FRAMES), tinted=tinted),
        f"{action_prefix}_destroy": Sprite(once(lambda t: shattered(t, weak, debris), DESTROY_FRAMES), tinted=tinted),
    }


def sprites():
    return {
        **_breakable("s_stone", "spr_stone", _stones(), (STEEL, SLATE_LIGHT, lighter(STEEL))),
        **_breakable("spr_color_block", "spr_color_block", _firewalls(), (WHITE, "#D2D2D2", "#A8A8A8"), tinted=True),
        **_breakable("spr_armor_block", "spr_armor_block", _armor(), (STEEL, SLATE, GOLD)),
        **_breakable("s_gravity_box", "spr_gravity_box", _boxes(), (lighter(CYAN, 0.6), STEEL, lighter(CYAN, 0.3))),
        "s_twin_block": Sprite(_twin_halves()),
    }
