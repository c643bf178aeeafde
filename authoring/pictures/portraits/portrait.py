"""Puts a head, a bust and a finished portrait together."""

from portraits import clothes, face, hair, hats
from svg import INK, clipped, darker, disc, lighter, oval, placed, rect, rim_lit, shaded, shape, soft

FRAME = (-170, -152, 340, 340)
HAT_BRIM = "M-90-110H90V-36Q0-46-90-30Z"


def head(look):
    """Everything of the head that is in front of the neck."""
    overhang = HAT_BRIM if look.hat else hair.STYLES[look.hair].front
    locks = hair.in_front(look)
    if look.hat:
        locks = clipped(locks, "M-120-50H120V200H-120Z")
    gloom = oval(0, 24, 80, 108, "#07070d") if look.faceless else ""
    return (face.ears(look) + face.face(look, overhang) + locks + face.glasses(look) + gloom
            + hats.hat(look) + face.extras(look))


def back_of_head(look):
    if look.hat in ("hood", "hood_and_cap"):
        return shaded(hats.HOOD, darker(look.hat_colour), look.hat_colour, across=True)
    skull = "M0-110C-92-108-84 20-44 70Q0 84 44 70C84 20 92-108 0-110Z"
    mass = skull + hair.STYLES[look.hair].back
    return (rect(-32, 40, 64, 90, face.shade_of(look)) + face.ears(look) + shape(skull, look.hair_colour)
            + shaded(mass, darker(look.hair_colour), look.hair_colour, across=True) + hats.hat(look))


def bust(look):
    drawn = (placed(hair.behind(look), turn=look.tilt) + clothes.shoulders(look) + placed(head(look), turn=look.tilt))
    return placed(drawn, flip=look.faces_left)


def backdrop(colour):
    """A wall with the light of a slatted blind across it: the ground of every avatar."""
    slats = "".join(rect(-260, y, 520, 20, lighter(colour, 0.6), opacity=0.16) for y in range(-210, 200, 44))
    return (shaded("M-170-152h340v340h-340Z", lighter(colour, 0.1), darker(colour, 0.42))
            + soft(disc(40, -30, 120, lighter(colour, 0.4), 0.6), 32) + soft(placed(slats, turn=-22), 2))


def portrait(look):
    side = -1 if look.faces_left else 1
    figure = rim_lit(bust(look), lighter(look.backdrop, 0.65), 3 * side, 1.5, 0.6)
    return backdrop(look.backdrop) + soft(oval(-46 * side, 50, 92, 150, INK, 0.3), 16) + figure
