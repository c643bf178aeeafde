"""Puts a head, a bust and a finished portrait together."""

from portraits import clothes, face, hair, hats
from svg import INK, clipped, darker, disc, lighter, line, mirrored, oval, placed, rect, rim_lit, shaded, shape, soft

FRAME = (-170, -152, 340, 340)
HAT_BRIM = "M-90-110H90V-36Q0-46-90-30Z"


def head(look):
    """Everything of the head that is in front of the neck."""
    overhang = HAT_BRIM if look.hat else hair.STYLES[look.hair].front
    locks = hair.in_front(look)
    if look.hat:
        locks = clipped(locks, "M-120-50H120V200H-120Z")
    gloom = oval(0, 24, 80, 108, "#07070d") if look.faceless else ""
    return face.ears(look) + face.face(look, overhang) + locks + face.glasses(look) + gloom + hats.hat(look) + face.extras(look)


def baby_head(look):
    """Rounder than the adult head, with the features low on the face."""
    shade = face.shade_of(look)
    skull = "M0-92C56-92 82-50 80 0C96 60 50 88 0 88C-50 88-96 60-80 0C-82-50-56-92 0-92Z"
    eye = (
        oval(33, 12, 13, 14, "#fff")
        + disc(32, 13, 11, look.eyes)
        + disc(32, 13, 6.5, INK)
        + line("M19 8Q32-8 47 8", "#5a3a2a", 2.6)
        if look.lids
        else line("M19 14Q33 26 47 14", "#5a3a2a", 3)
    )
    glints = disc(-28, 8, 3.4, "#fff") + disc(36, 8, 3.4, "#fff") if look.lids else ""
    mouth = (
        shape("M-17 52Q0 57 17 52Q14 74 0 74Q-14 74-17 52Z", "#9c3640") + oval(0, 68, 8, 5, "#ec8088")
        if look.smile > 0.7
        else line("M-8 58Q0 63 8 58", "#c8706c", 4)
    )
    cheeks = soft(mirrored(oval(50, 44, 20, 15, "#f0787c", 0.5)) + oval(-84, 10, 24, 100, shade, 0.45), 8)
    return (
        mirrored(oval(83, 18, 13, 18, look.skin))
        + shape(skull, look.skin)
        + clipped(cheeks + soft(oval(0, -92, 70, 36, look.hair_colour, 0.6), 8), skull)
        + hair.in_front(look)
        + mirrored(eye + line("M22-16Q34-22 45-16", look.hair_colour, 2.5, 0.7))
        + glints
        + line("M-7 36Q0 42 7 36", shade, 2.6)
        + mouth
    )


def back_of_head(look):
    if look.hat in ("hood", "hood_and_cap"):
        return shaded(hats.HOOD, darker(look.hat_colour), look.hat_colour, across=True)
    skull = "M0-110C-92-108-84 20-44 70Q0 84 44 70C84 20 92-108 0-110Z"
    mass = skull + hair.STYLES[look.hair].back
    return (
        rect(-32, 40, 64, 90, face.shade_of(look))
        + face.ears(look)
        + shape(skull, look.hair_colour)
        + shaded(mass, darker(look.hair_colour), look.hair_colour, across=True)
        + hats.hat(look)
    )


def bust(look):
    drawn = placed(hair.behind(look), turn=look.tilt) + clothes.shoulders(look) + placed(head(look), turn=look.tilt)
    return placed(drawn, flip=look.faces_left)


def backdrop(colour):
    """A wall with the light of a slatted blind across it: the ground of every avatar."""
    slats = "".join(rect(-260, y, 520, 20, lighter(colour, 0.6), opacity=0.16) for y in range(-210, 200, 44))
    return (
        shaded("M-170-152h340v340h-340Z", lighter(colour, 0.1), darker(colour, 0.42))
        + soft(disc(40, -30, 120, lighter(colour, 0.4), 0.6), 32)
        + soft(placed(slats, turn=-22), 2)
    )


def portrait(look):
    side = -1 if look.faces_left else 1
    figure = rim_lit(bust(look), lighter(look.backdrop, 0.65), 3 * side, 1.5, 0.6)
    return backdrop(look.backdrop) + soft(oval(-46 * side, 50, 92, 150, INK, 0.3), 16) + figure
