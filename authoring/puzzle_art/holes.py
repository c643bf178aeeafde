"""The tiles that draw a region of holes as one rounded shape."""

from style import CELL, Sprite
from svg import around, circle, path

# One bit per neighbour that is not a hole, clockwise from the upper left. The order is the game's.
MASKS = (1, 4, 5, 16, 17, 20, 21, 64, 65, 68, 69, 80, 81, 84, 85, 193, 197, 209, 213, 7, 23, 71, 87, 28, 92, 29, 93,
         112, 113, 116, 117, 221, 119, 199, 215, 31, 95, 124, 125, 241, 245, 223, 247, 253, 127, 255, 0)
HALF = CELL // 2
MARGIN = 6
ROUNDING = 22
OVERRUN = 4  # past the tile's edge, so that no seam shows between two holes


def _corner(mask, quarter):
    """The outline round one corner, worked out for the upper left and then turned into place."""
    before, corner, after = (mask >> (2 * quarter + offset) % 8 & 1 for offset in (-1, 0, 1))
    inside, outside = MARGIN - HALF, -HALF - OVERRUN

    def at(x, y):
        for _ in range(quarter):
            x, y = -y, x
        return f"{x} {y}"

    if before and after:
        return f"{at(inside, inside + ROUNDING)} A{ROUNDING} {ROUNDING} 0 0 1 {at(inside + ROUNDING, inside)}"
    if corner and not before and not after:
        return (f"{at(outside, inside)} L{at(-HALF, inside)} A{MARGIN} {MARGIN} 0 0 0 {at(inside, -HALF)} "
                f"L{at(inside, outside)}")
    return at(inside if before else outside, inside if after else outside)


def _tiles(fill, perforation):
    pattern = around(circle(32, 32, 3, perforation), 4) + circle(0, 0, 3, perforation)
    return [path("M" + " L".join(_corner(mask, quarter) for quarter in range(4)) + "Z", fill) + pattern for mask in MASKS]


def sprites():
    return {
        "spr_hole_tiles": Sprite(_tiles("#E2E6EF", "#CDD4E3")),
        "spr_hole_tiles_gray": Sprite(_tiles("#8E8E8E", "#808080")),
    }
