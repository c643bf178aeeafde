"""The level's interface: boosters, goal marks, the moves caption, tutorial frames and highlight rings."""

from PIL import Image, ImageDraw, ImageFont

from style import CELL, DOT_COLORS, GOLD, SLATE, STEEL, WHITE, Sprite, lighter
from svg import around, box, circle, line, path, place, polygon, radial, star

CAPTION_FONT = "/usr/share/fonts/opentype/inter/Inter-Medium.otf"
CAPTION_SIZE = (160, 40)
CAPTION_DENSITY = 2
MOVES_CAPTIONS = ("MOVES", "ХОДЫ", "ZÜGE", "COUPS", "JUGADAS", "MOSSE", "JOGADAS")
SPENT = "#B9BFCC"


def _booster_icons(owned):
    def paint(color):
        return color if owned else SPENT

    def arrow(color):
        return line("M-44 24 H-34 C-6 24 -8 -24 20 -24 H30", color, 11) + polygon([(29, -38), (46, -24), (29, -10)], color, 3)

    shuffle = place(arrow(paint(DOT_COLORS["blue"])), scale=(1, -1)) + arrow(paint(SLATE))
    shot = (circle(0, 0, 36, stroke=paint(SLATE), width=9) + around(line("M0 -27 V-49", paint(SLATE), 9), 4)
            + circle(0, 0, 13, paint(DOT_COLORS["red"])))
    chips = "".join(circle(x, y, 13, paint(color)) for (x, y), color in zip(star(5, 40), DOT_COLORS.values()))
    bolt = polygon([(7, -23), (-15, 5), (-2, 5), (-7, 25), (15, -4), (2, -4)], paint(SLATE), 2)
    return [shuffle, shot, place(chips + bolt, y=2)]


def _booster_circle(face, rim):
    return circle(0, 2, 62, SLATE, alpha=0.18) + circle(0, -1, 59, face, stroke=rim, width=4.5)


def _caption(word):
    picture = Image.new("RGBA", tuple(side * CAPTION_DENSITY for side in CAPTION_SIZE), (255, 255, 255, 0))
    font = ImageFont.truetype(CAPTION_FONT, 25 * CAPTION_DENSITY)
    ImageDraw.Draw(picture).text((picture.width / 2, picture.height / 2), word, "white", font, anchor="mm")
    return picture


def _tutorial_frame(columns, rows):
    """Frames the cells to link, with a hand pointing at the last of them."""
    w, h = columns * CELL - 12, rows * CELL - 12
    hand = ("M-9 8 C-9 -4 9 -4 9 8 V32 C11 25 24 26 24 35 C27 29 38 31 38 40 C42 35 52 38 52 46 V64 Q52 90 28 90 H16 "
            "Q4 90 -4 79 L-25 52 C-30 43 -19 37 -13 45 L-9 50Z")
    return (box(0, 0, w, h, 56, stroke=GOLD, width=14, alpha=0.3) + box(0, 0, w, h, 56, stroke=GOLD, width=5)
            + place(path(hand, WHITE, stroke=SLATE, width=5), w / 2 - 40, h / 2 - 38, -28, 0.9))


def sprites():
    stamps = [box(0, 0, w, 31, 15.5, WHITE, stroke=STEEL, width=2) for w in (31, 46, 62)]
    cancel = circle(0, 0, 58, WHITE, stroke=SLATE, width=6) + around(line("M0 0 L21 21", SLATE, 8), 4)
    loop_ring = circle(0, 0, 60, radial(60, (WHITE, 0.1), (WHITE, 0.25), (WHITE, 0.7)), stroke=WHITE, width=5)
    return {
        "spr_booster_icons": Sprite(_booster_icons(owned=True)),
        "spr_booster_icons_empty": Sprite(_booster_icons(owned=False)),
        "spr_booster_circle": Sprite([_booster_circle(WHITE, STEEL), _booster_circle(lighter(GOLD, 0.78), GOLD)]),
        "s_ui_booster_stamp": Sprite(stamps, size=(72, 35), origin=(36, 0)),
        "s_ui_booster_cancel": Sprite([cancel]),
        "s_dot_2": Sprite([circle(0, 0, 37, WHITE)], tinted=True),
        "s_ui_goal_complete": Sprite([line("M-17 1 L-5 13 L18 -12", "#2F8F3A", 9)]),
        "s_ui_moves": Sprite([_caption(word) for word in MOVES_CAPTIONS], CAPTION_SIZE, origin=(80, 2), tinted=True),
        "s_ui_tutorial_tripple": Sprite([_tutorial_frame(3, 1)], size=(4 * CELL, 2 * CELL)),
        "s_ui_tutorial_square": Sprite([_tutorial_frame(2, 2)], size=(3 * CELL, 3 * CELL)),
        "spr_effect_select_dot": Sprite([loop_ring], tinted=True),
        "spr_effect_booster_select": Sprite([circle(0, 0, 62, WHITE)], tinted=True),
        "spr_empty": Sprite([circle(0, 0, 1, WHITE, alpha=0)]),
    }
