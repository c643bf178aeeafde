"""What makes the pieces one family: the colours, the lit slab, and the sprite record."""

from dataclasses import dataclass

from svg import box, line, vertical

CELL = 128

WHITE = "#FFFFFF"
INK = "#232A40"
SLATE = "#485372"
SLATE_LIGHT = "#687792"
STEEL = "#A3B0C6"
STEEL_LIGHT = "#DDE4EF"
CYAN = "#35D6F0"
CYAN_DARK = "#1596BC"
MINT = "#4FE8A6"
GOLD = "#FFC93C"
GOLD_DARK = "#D9880F"
ORANGE = "#FF8A30"
ALARM = "#FF4545"
VIOLET = "#7B4BE0"
VIOLET_DARK = "#41238F"
ACID = "#B6FF45"

# The game's default palette, for the sprites that carry their colour themselves.
DOT_COLORS = {"red": "#FF204D", "green": "#ABCB35", "blue": "#50AAC3", "yellow": "#FFCE46", "purple": "#BE3880"}


@dataclass
class Sprite:
    frames: list  # drawings, or PIL images
    size: tuple = (CELL, CELL)
    origin: tuple = None
    tinted: bool = False


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def lighter(color, amount=0.25):
    return mix(color, WHITE, amount)


def darker(color, amount=0.3):
    return mix(color, INK, amount)


def lit(color, half_height):
    """The fill of a surface lit from above."""
    return vertical(-half_height, half_height, lighter(color, 0.2), color)


def slab(w, h, corner, color):
    """A rounded plate with a dark lip below and a glint along its top."""
    reach = w / 2 - corner
    return (box(0, 3, w, h, corner, darker(color, 0.45))
            + box(0, -2, w, h - 2, corner, lit(color, h / 2))
            + line(f"M{-reach} {2.5 - h / 2} H{reach}", WHITE, 2.5, 0.35))
