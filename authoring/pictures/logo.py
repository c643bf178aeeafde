"""The logo: a Q that is also a speech bubble, holding the ridge and its mast. White strokes only, so the game can tint it."""

from portraits.emblems import mast
from svg import disc, line, mirrored, placed, ring, shape, tag

SIZE = (720, 560)
WHITE = "#ffffff"
LETTER_GAP = 30
LETTERS = (  # outline and width, 64 tall
    ("M32 0A32 32 0 0 0 32 64A32 32 0 0 0 32 0M42 46L64 70", 64),
    ("M0 0V40A24 24 0 0 0 48 40V0", 52),
    ("M40 0H0V64H40M0 31H33", 42),
    ("M0 64V0L50 64V0", 54),
    ("M0 0V64H20A32 32 0 0 0 20 0Z", 54),
    ("M0 64V0H24A18 18 0 0 1 24 36H0M22 36L44 64", 47),
    ("M40 0H0V64H40M0 31H33", 42),
    ("M0 0V64H40", 40),
)


def _wordmark():
    x = -(sum(width + LETTER_GAP for _, width in LETTERS) - LETTER_GAP) / 2
    drawn = ""
    for outline, width in LETTERS:
        drawn += placed(line(outline, WHITE, 9), x)
        x += width + LETTER_GAP
    return drawn


def mark():
    ridge = shape("M-150 78L-98 44L-66 64L-34 52H36L78 78L108 58L150 78L148 92L196 192L88 146A170 170 0 0 1-150 78Z", WHITE)
    waves = mirrored(line("M26-100Q42-78 26-56M50-116Q78-78 50-40", WHITE, 8))
    return ring(0, 0, 166, WHITE, 17) + ridge + placed(mast(WHITE, 9), 0, -18, 0.76) + disc(0, -80, 12, WHITE) + waves


def document():
    width, height = SIZE
    return tag(
        "svg",
        placed(mark(), width / 2, 200) + placed(_wordmark(), width / 2, 456),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
    )
