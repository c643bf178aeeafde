"""The logic bomb, the charge bomb, and their blasts."""

from motion import ease_out, loop, once, pixels, shockwave, span, wave
from style import (ALARM, CELL, CYAN, CYAN_DARK, DOT_COLORS, GOLD, INK, MINT, ORANGE, SLATE, SLATE_LIGHT, STEEL, WHITE,
                   Sprite, lighter, mix)
from svg import arc, around, box, circle, line, place, polygon, star, through, vertical

# The share of the explosion in which the bomb only swells: its victims and its sound wait a quarter of a second.
SWELLING = 0.27


def _bomb(counter):
    signal = {3: MINT, 2: GOLD, 1: WHITE}[counter]
    casing = {3: SLATE, 2: mix(SLATE, ALARM, 0.4), 1: ALARM}[counter]
    fuse_end = {3: (50, -40), 2: (45, -45), 1: (39, -43)}[counter]
    fuse = line(f"M26 -28 Q34 -48 {fuse_end[0]} {fuse_end[1]}", SLATE_LIGHT, 5)
    spark = place(polygon(star(6, 13, 6), ORANGE, 1) + circle(0, 0, 4.5, GOLD), *fuse_end, scale=(4 - counter) * 0.4)
    ball = (place(box(0, -41, 22, 16, 4, STEEL, stroke=INK, width=3), turn=40)
            + circle(0, 0, 40, vertical(-40, 40, lighter(casing, 0.15), mix(casing, INK, 0.55)), stroke=INK, width=3)
            + arc(32, 205, 255, WHITE, 4.5, 0.55))
    bars = "".join(box(15 * (i - 1), 3, 11, 19, 3, signal if i < counter else SLATE) for i in range(3))
    return fuse + place(ball + box(0, 3, 55, 31, 8, INK) + bars, -2, 5) + spark


def _explosion(t):
    if t < SWELLING:
        heat = t / SWELLING
        return place(_bomb(1) + circle(-2, 5, 41, lighter(GOLD, 0.6), alpha=heat ** 2), scale=1 + 0.4 * heat)
    t = span(t, SWELLING - 0.03, 1)
    grown = 0.5 + 0.5 * ease_out(span(t, 0, 0.4))
    fading = 1 - span(t, 0.25, 0.7)
    fireball = "".join(place(polygon(star(12, radius, radius * 0.68, turn=turn), color, 5), scale=grown * fading ** power)
                       for radius, turn, color, power in ((170, 0, ORANGE, 0.6), (128, 15, GOLD, 0.9), (78, 0, WHITE, 1.3)))
    return shockwave(t, ORANGE, 80, 182, 26) + fireball + pixels(t, (ORANGE, GOLD, SLATE), 22, 70, 186, 26)


def _emitter_body():
    """Its four barrels point along the row and the column that it will clear."""
    return around(box(0, -33, 26, 16, 4, INK), 4) + circle(0, 0, 36, SLATE, stroke=INK, width=3) + circle(0, 0, 25, INK)


def _emitter_lights(color, t=0):
    arrow = place(polygon([(-11, -41), (0, -50), (11, -41)], color, 2.5), y=-1.5 - 1.5 * wave(t))
    glint = around(arc(29.5, -12, 12, lighter(color, 0.65), 4), 2, 180 * t)
    return around(arrow, 4) + circle(0, 0, 29.5, stroke=color, width=9) + glint


def _beam(t):
    """Runs past both edges, so that the cells of one arm join into one beam."""
    strength = min(1.0, 4 * t) * (1 - span(t, 0.3, 1))
    glow = box(0, 0, 140, 84 * strength, 0, vertical(-42 * strength, 42 * strength, (CYAN, 0), CYAN, CYAN, (CYAN, 0)))
    sign = 1 if round(t * 9) % 2 else -1
    bolt = through((x, sign * y * strength) for x, y in ((-64, 0), (-42, -24), (-18, 20), (6, -18), (38, 26), (64, 0)))
    return (glow + box(0, 0, 140, 20 * strength, 0, WHITE) + line(bolt, CYAN_DARK, 5 * strength)
            + pixels(t, (CYAN, CYAN_DARK), 6, size=10))


def sprites():
    idles = {f"spr_charge_bomb_{name}": Sprite(loop(lambda t: _emitter_body() + _emitter_lights(color, t), 10))
             for name, color in DOT_COLORS.items()}
    bolt = polygon([(5, -18), (-11, 3), (-1, 3), (-5, 18), (11, -4), (1, -4)], GOLD, 1)
    return {
        "spr_bomb": Sprite([_bomb(counter) for counter in (3, 2, 1)]),
        "spr_bomb_explosion": Sprite(once(_explosion, 16), size=(3 * CELL, 3 * CELL)),
        "spr_charge_bomb": Sprite([place(_emitter_body() + _emitter_lights(CYAN) + bolt, scale=0.84)]),
        "s_charge_bomb": Sprite([_emitter_body(), _emitter_lights(WHITE)]),
        "spr_blowing_up": Sprite(once(_beam, 8)),
        **idles,
    }
