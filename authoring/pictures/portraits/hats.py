"""Hats and hoods, in the head's coordinates."""

from svg import INK, darker, disc, lighter, line, oval, placed, rect, shaded, shape

HOOD = "M0-134C-80-130-112-40-108 40C-106 100-80 136 0 160C80 136 104 100 106 40C110-40 80-130 0-134Z"
HOOD_OPENING = "M4-74C40-70 66-30 64 20C62 70 40 110 4 128C-36 110-64 70-64 20C-64-30-36-70 4-74Z"


def _felt(outline, colour):
    return shaded(outline, darker(colour, 0.4), colour, lighter(colour, 0.12), across=True)


def _hood(colour):
    return (
        shape(HOOD + HOOD_OPENING, colour, fill_rule="evenodd")
        + line("M4-80C46-76 74-30 72 20C70 74 44 116 4 136", lighter(colour, 0.2), 4, 0.7)
        + line("M-84-30C-98 30-86 90-44 128M-30-116Q-66-96-78-60", darker(colour, 0.5), 6, 0.6)
    )


def _hood_and_cap(colour):
    return (
        shape("M-56-34Q-40-76 4-76Q46-76 60-34Z", "#343948")
        + _hood(colour)
        + _felt("M-64-30Q4-62 70-30Q84-8 70 2Q4-30-62 0Q-74-10-64-30Z", "#464d60")
    )


def _beanie(colour):
    ribs = "".join(f"M{x} {-72 + x * x / 560}v26" for x in range(-64, 70, 12))
    return (
        _felt("M-72-50C-80-150 76-150 70-50Z", colour)
        + _felt("M-76-66Q0-88 74-66V-30Q0-54-76-28Z", colour)
        + line(ribs, INK, 2, 0.25)
    )


def _peaked(colour):
    return (
        _felt("M-68-60L-96-100Q0-152 96-100L68-60Z", colour)
        + rect(-70, -72, 140, 24, INK, 4)
        + shape("M-68-50H70Q66-22 8-24Q-56-24-68-50Z", "#0b0b12")
        + shape("M-6-112h28v18l-14 14l-14-14Z", "#e6bc58")
        + line("M-62-54Q4-44 64-54M-40-38Q8-26 50-38", "#e6bc58", 5, stroke_dasharray="6 6")
    )


def _helmet(colour):
    vents = line("M-48-66Q-46-88-34-102M-14-72Q-12-94-6-110M22-72Q24-94 20-110M54-66Q54-86 46-100", INK, 9, 0.75)
    return (
        line("M-66-30L-56 50Q-30 104 8 104M66-30L58 48Q44 96 8 104", INK, 3.5)
        + _felt("M-82-30C-98-156 96-156 80-32Q4-70-82-30Z", colour)
        + vents
        + line("M-80-31Q4-70 79-33", darker(colour, 0.6), 6)
    )


def _flat_cap(colour):
    crown = "M-72-36C-104-84-50-120 10-116C70-114 106-76 74-42Q0-62-72-36Z"
    tweed = "".join(f"M{x}-64l14-36" for x in range(-64, 60, 14))
    return (
        _felt(crown, colour)
        + line(tweed, lighter(colour), 2, 0.5, stroke_dasharray="3 5")
        + _felt("M-62-44Q10-76 82-46Q84-30 66-30Q10-50-62-36Z", darker(colour, 0.25))
    )


def _flower(petals):
    return "".join(placed(oval(0, -12, 9, 12, petals), turn=turn) for turn in range(0, 360, 60)) + disc(0, 0, 7, "#f0bd4a")


def _flowered(colour):
    flowers = "".join(
        placed(_flower(petals), x, y, scale)
        for petals, x, y, scale in (
            ("#fff2f0", -52, -70, 1),
            ("#ee7fa4", -14, -72, 1.2),
            ("#fbd0dc", 26, -76, 0.9),
            ("#c8508a", 56, -76, 0.8),
        )
    )
    return (
        _felt("M-150 6C-130-70 110-92 152-26C130-4 70-22 4-14C-60-8-120 26-150 6Z", colour)
        + _felt("M-70-50C-76-148 70-152 72-62Q0-44-70-50Z", lighter(colour, 0.12))
        + flowers
    )


def _headscarf(colour):
    return (
        _felt("M-72-14C-108-90-60-134 4-132C70-132 102-84 70-18C60-56 36-72 6-74C-30-72-60-54-72-14Z", colour)
        + line("M-78-50Q-40-104 30-106M-60-98Q-20-124 24-120M76-52Q64-88 24-96", lighter(colour, 0.45), 3.5, 0.8)
        + _felt("M30-110Q20-150 54-146Q56-126 42-112Q74-140 88-112Q62-98 30-110Z", lighter(colour, 0.15))
    )


HATS = {
    "hood": _hood,
    "hood_and_cap": _hood_and_cap,
    "beanie": _beanie,
    "peaked": _peaked,
    "helmet": _helmet,
    "flat_cap": _flat_cap,
    "flowered": _flowered,
    "headscarf": _headscarf,
}


def hat(look):
    return HATS[look.hat](look.hat_colour) if look.hat else ""
