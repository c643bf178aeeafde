"""The chips that the player links, the marks they wear, and the star."""

from style import CYAN, CYAN_DARK, DOT_COLORS, GOLD, GOLD_DARK, INK, SLATE, STEEL, WHITE, Sprite, lighter, mix
from svg import arc, around, circle, line, path, place, polygon, star, through, vertical

DOT_RADIUS = 36


def chip(color=WHITE):
    def shade(amount):
        return mix(color, "#000000", amount)

    return (circle(0, 1.5, DOT_RADIUS, shade(0.2))
            + circle(0, -1.5, DOT_RADIUS - 0.8, vertical(-DOT_RADIUS, DOT_RADIUS, color, color, shade(0.05)))
            + place(around(arc(25, -32, 32, shade(0.11), 3.5), 4, 45), y=-1.5))


def fingerprint(color, width=3.6):
    ridges = ("M-15 -17 Q0 -29 15 -17", "M-21 6 V-1 C-20 -23 20 -23 21 -1 V6",
              "M-15 17 Q-12 9 -13 0 C-12 -13 12 -13 13 0 Q14 10 11 19",
              "M-7 22 Q-3 12 -4.5 1 C-4 -4 4 -4 4.5 1 V7", "M4 14 Q3.5 19 2 23")
    return "".join(line(ridge, color, width) for ridge in ridges)


def _embossed(draw):
    """A white mark with a dark edge, so that it shows on yellow as well as on purple."""
    return place(draw(INK, 3.5), y=-0.5, alpha=0.3) + place(draw(WHITE, 0), y=-1.5)


def _key(color, spread):
    blade = line("M-4 0 H24 V10 M14 0 V8", color, 6.5 + spread)
    return place(circle(-14, 0, 9.5, stroke=color, width=6.5 + spread) + blade, turn=-40)


def _chameleon_ring():
    arcs = (arc(47, 72 * i + 9, 72 * i + 63, color, 8) for i, color in enumerate(DOT_COLORS.values()))
    return circle(0, 0, 55, GOLD, alpha=0.14) + "".join(arcs)


def _random_dot():
    return chip(STEEL) + line("M-10 -11 C-10 -24 11 -24 11 -11 C11 -3 0 -4 0 5", WHITE, 7) + circle(0, 17, 4.2, WHITE)


def _shield():
    outline = "M0 -54 Q22 -42 46 -42 V0 Q46 40 0 58 Q-46 40 -46 0 V-42 Q-22 -42 0 -54Z"
    return (path(outline, CYAN, alpha=0.08) + line(outline, CYAN_DARK, 7)
            + line(outline, lighter(CYAN, 0.5), 2.5))


def _goal_star():
    points = star(5, 43, 22)
    facets = "".join(polygon([(0, 0), points[i], points[i + 1]], WHITE, alpha=0.4) for i in range(0, 10, 2))
    return place(place(polygon(points, GOLD_DARK, 7), y=1.5) + polygon(points, GOLD, 3) + facets
                 + line(through([(-10, -3), (0, 8), (10, -3)]), "#A85F05", 6), y=1)


def sprites():
    return {
        "spr_dot": Sprite([chip()], tinted=True),
        "s_dot": Sprite([_random_dot(), _chameleon_ring() + _random_dot()]),
        "spr_chameleon": Sprite([_chameleon_ring()]),
        "spr_key": Sprite([_embossed(_key)]),
        "spr_flask_mark": Sprite([_embossed(lambda color, spread: place(fingerprint(color, 3.6 + spread), scale=1.1))]),
        "spr_powder_shield": Sprite([_shield()]),
        "spr_goal_dot": Sprite([_goal_star()]),
        "spr_goal_flask_dot": Sprite([circle(0, 0, 38, SLATE) + place(fingerprint(lighter(CYAN, 0.5)), scale=1.15)]),
    }
