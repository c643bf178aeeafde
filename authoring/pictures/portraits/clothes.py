"""Neck and shoulders, in the head's coordinates."""

import math

from portraits.face import shade_of
from svg import INK, clipped, darker, disc, lighter, line, mirrored, oval, rect, shaded, shape, soft

SHOULDERS = "M-40 116C-70 138-128 142-150 172C-168 200-172 260-174 330H174C172 260 168 200 150 172C128 142 70 138 40 116Z"
NARROW = "M-32 124C-60 144-108 146-126 176C-142 204-146 260-148 330H148C146 260 142 204 126 176C108 146 60 144 32 124Z"


def _neck(look):
    half = 27 if look.feminine else 36
    column = f"M{-half} 50V118Q{-half} 132 {-half - 14} 138Q0 214 {half + 14} 138Q{half} 132 {half} 118V50Z"
    shadow = shape(f"M-60 40H50V{look.chin - 8}Q10 {look.chin + 30} -14 {look.chin + 26}L-24 190H-60Z", shade_of(look), 0.8)
    return shape(column, look.skin) + clipped(soft(shadow, 2), column)


def _shirt_collar(colour):
    return mirrored(shape("M38 106L50 128L30 172L0 148Q28 132 38 106Z", colour, stroke=darker(colour, 0.3), stroke_width=1.5))


def _lapels(look):
    return mirrored(
        shape(
            "M42 114L80 142L84 178L66 184L76 200L8 300C30 230 46 170 42 114Z",
            lighter(look.cloth, 0.1),
            stroke=darker(look.cloth, 0.5),
            stroke_width=2,
        )
    )


def _bib(look, neckline):
    return shape(f"M-46 124Q0 {neckline} 46 124L36 230L8 300H-8L-36 230Z", look.under)


def _suit(look):
    tie = shape("M0 148L13 160L7 174L17 260L0 290L-17 260L-7 174L-13 160Z", look.accent)
    return _bib(look, 172) + tie + _shirt_collar(look.under) + _lapels(look)


def _bow_tie(look):
    bow = mirrored(shape("M0 156L30 141Q35 158 30 175Z", look.accent)) + rect(-7, 149, 14, 16, darker(look.accent), 4)
    return _bib(look, 172) + _shirt_collar(look.under) + _lapels(look) + bow


def _braces(look):
    tie = shape("M2 160L16 170L10 184L24 270L-8 270L-4 184L-10 172Z", look.accent)
    return _shirt(look) + tie + mirrored(line("M88 146Q76 220 74 320", look.under, 17))


def _parka(look):
    tufts = [(74 * math.cos(a), 122 + 50 * math.sin(a)) for a in (i * 0.13 - 0.55 for i in range(34))]
    return (
        _roll_neck(look)
        + "".join(disc(x, y + 3, 21, darker(look.under, 0.3)) for x, y in tufts[::2])
        + "".join(
            line(f"M{x * 0.85} {y + 4 - i % 3 * 5}l{x * 0.36} {i % 4 * 5 - 6}", look.under, 7) for i, (x, y) in enumerate(tufts)
        )
    )


def _blazer(look):
    return _bib(look, 216) + _lapels(look)


def _coat(look):
    collar = mirrored(
        shape(
            "M40 92L78 84L100 150L62 176L84 196L6 290C36 210 52 150 40 92Z",
            lighter(look.cloth, 0.1),
            stroke=darker(look.cloth, 0.5),
            stroke_width=2,
        )
    )
    return _bib(look, 170) + collar


def _shirt(look):
    buttons = "".join(disc(0, y, 3, lighter(look.cloth, 0.5)) for y in (186, 220, 254))
    return shape("M-46 126L0 152L46 126V190H-46Z", look.cloth) + _shirt_collar(lighter(look.cloth, 0.15)) + buttons


def _jumper(look):
    return shape("M-50 128Q0 180 50 128V200H-50Z", look.cloth) + line("M-42 128Q0 180 42 128", darker(look.cloth, 0.3), 10)


def _roll_neck(look):
    return rect(-52, 134, 104, 60, look.cloth) + shaded(
        "M-39 102Q0 126 39 102L44 146Q0 168-44 146Z", darker(look.cloth), lighter(look.cloth, 0.1), across=True
    )


def _hoodie(look):
    return shaded(
        "M-40 96C-100 96-104 150-60 168L0 196L60 168C104 150 100 96 40 96Q44 136 0 156Q-44 136-40 96Z",
        darker(look.cloth, 0.25),
        lighter(look.cloth, 0.15),
        across=True,
    ) + line("M-20 178L-24 240M20 178L24 230", look.under, 4)


def _scarf(look):
    return (
        _lapels(look)
        + shape("M14 150L62 146L72 300H24Z", darker(look.accent, 0.25))
        + shaded("M-44 98Q0 130 44 98Q76 128 58 158Q0 204-58 158Q-76 128-44 98Z", darker(look.accent), look.accent, across=True)
        + line("M-52 122Q0 166 54 126M-46 150Q-10 174 30 166", darker(look.accent, 0.45), 3, 0.7)
    )


def _necklace(look):
    return "".join(disc(x, 166 - x * x / 40, 4.6, look.under) for x in range(-36, 37, 8))


def _uniform(look):
    boards = mirrored(line("M66 138L124 158", darker(look.cloth, 0.5), 13) + disc(108, 152, 4, "#e6bc58"))
    return _suit(look) + boards + shape("M84 188h30v20l-15 14l-15-14Z", "#e6bc58")


OUTFITS = {
    "suit": _suit,
    "blazer": _blazer,
    "coat": _coat,
    "shirt": _shirt,
    "jumper": _jumper,
    "roll_neck": _roll_neck,
    "hoodie": _hoodie,
    "scarf": _scarf,
    "necklace": _necklace,
    "uniform": _uniform,
    "bow_tie": _bow_tie,
    "braces": _braces,
    "parka": _parka,
}


def neckwear(look):
    return _neck(look) + OUTFITS[look.outfit](look)


def shoulders(look):
    body = NARROW if look.feminine else SHOULDERS
    folds = mirrored(line("M112 210Q104 260 110 330", darker(look.cloth, 0.5), 3, 0.6))
    return shape(body, look.cloth) + neckwear(look) + clipped(folds + soft(oval(-150, 230, 90, 130, INK, 0.42), 16), body)
