"""Cars and trailers, built lengthwise along x with the front to the right."""

from props import drawings, outdoors
from props.drawings import SNOW, STEEL
from stage import patterns
from svg import INK, darker, disc, lighter, line, placed, polyline, rect, ring, shaded, shape

ESTATE_GREEN = "#1f5c40"
GLASS = "#1a2433"
HALF_WIDTH = 0.85
BODY = [(-2.5, 0.3), (2.5, 0.3), (2.5, 0.8), (1.2, 0.94), (-2.5, 0.94)]
CABIN = [(-2.46, 0.94), (1.15, 0.94), (0.55, 1.46), (-2.25, 1.46)]


def _flank(paint, stripe, dog):
    def outline(profile):
        return polyline((x * 100, -y * 100) for x, y in profile) + "Z"

    panes = shaded("M-234-98L-218-139H-128V-98ZM-119-98V-139H-38V-98ZM-29-98V-139H50L97-98Z", "#8497ad", "#4d5d75")
    seats = shape("M-27-98V-108Q-18-112-14-98Z", GLASS) + line("M52-100L42-117", GLASS, 4)
    doors = line("M-124-94V-66M-34-94V-34M100-92V-36", darker(paint, 0.6), 1.4) + line(
        "M-112-84h14M-24-84h14M-250-70H250", STEEL, 2.2
    )
    wheel = disc(0, 0, 33, "#101014") + disc(0, 0, 19, "#7c828c") + ring(0, 0, 13, "#3b3f48", 2) + disc(0, 0, 6, STEEL)
    wheels = "".join(shape(f"M{x - 40}-30a40 42 0 0 1 80 0Z", INK) + placed(wheel, x, -33) for x in (-150, 158))
    return (
        shape(outline(CABIN), paint)
        + shaded(outline(BODY), lighter(paint, 0.14), paint, darker(paint, 0.5))
        + panes
        + seats
        + (placed(drawings.dog_head("#d8bd94"), -184, -111, 1.05) if dog else "")
        + (rect(-250, -68, 500, 17, stripe) if stripe else "")
        + doors
        + rect(-256, -46, 50, 9, STEEL, 3)
        + rect(208, -46, 48, 9, STEEL, 3)
        + rect(-251, -88, 8, 16, "#c22")
        + wheels
    )


def _car(stage, paint, stripe="", dog=False):
    stage.prism(BODY, -HALF_WIDTH, HALF_WIDTH, paint)
    stage.prism(CABIN, -HALF_WIDTH, HALF_WIDTH, GLASS)
    stage.box(-0.85, 1.46, 0, 2.8, 0.025, HALF_WIDTH * 2, paint)
    stage.box(0, 0.02, 0, 3.9, 0.28, 1.5, "#08080c")
    stage.box(2.52, 0.37, 0, 0.1, 0.09, 1.76, STEEL)
    stage.side(2.51, 0.52, 0.76, -0.42, 0.42, "#555a62", pattern=patterns.folds)
    for z in (-HALF_WIDTH - 0.01, HALF_WIDTH + 0.01):
        stage.cutout(_flank(paint, stripe, dog), (-260, -150, 520, 150), 0, 0, z, 1.5, 1500)


def _headlamps(stage, glows):
    for z, glow in zip((-0.63, 0.63), glows):
        with stage.at(2.52, 0, z, 90):
            stage.cutout(disc(0, 0, 10, "#ffe9b8"), (-10, -10, 20, 20), 0, 0.52, 0, 0.25, 64, glow=glow)


def estate(stage, running=False, dog=False):
    """The long green car: a roof rack and one dim headlamp."""
    _car(stage, ESTATE_GREEN, dog=dog)
    _headlamps(stage, (16, 0.7) if running else (0, 0))
    for z in (-0.7, 0.7):
        stage.rod((-2.1, 1.64, z), (0.3, 1.64, z), 0.022, STEEL, 4)
    for x in (-2, -1.25, -0.5, 0.2):
        for start, end in (((1.47, -0.7), (1.64, -0.7)), ((1.64, -0.7), (1.64, 0.7)), ((1.64, 0.7), (1.47, 0.7))):
            stage.rod((x, *start), (x, *end), 0.018, STEEL, 4)


def police_car(stage, power=14):
    _car(stage, "#d9dde4", stripe="#1f47a8")
    _headlamps(stage, (7, 7))
    for x, z, colour in ((-0.05, -0.36, "#3a6bff"), (-0.5, 0.36, "#ff3040")):
        stage.box(x, 1.49, z, 0.4, 0.14, 0.66, colour, glow=9)
        stage.lamp((x, 1.9, z * 3), colour, power, haze=0.7)


def trailer(stage, colour, lit=False, burning=False):
    shell = [(-2.8, 0.45), (2.8, 0.45), (3, 1.1), (2.9, 2.1), (2.45, 2.55), (-2.45, 2.55), (-2.9, 2.1), (-3, 1.1)]
    stage.prism(shell, 0, 2.3, "#2a211f" if burning else "#d5d2c6", pattern=patterns.siding)
    stage.wall(-2.95, 2.95, 0.95, 1.22, -0.01, colour, pattern=patterns.rough)
    if not burning:
        stage.prism([(-2.55, 2.5), (2.55, 2.5), (2.2, 2.74), (-2.2, 2.74)], -0.06, 2.36, SNOW)
    for x in (-1.75, 1.8):
        outdoors.window(stage, x, 1.38, 0, lit or burning, 1.25, 0.75)
    stage.box(0.1, 0.55, 0, 0.78, 1.75, 0.06, "#ff8a2a" if burning else colour, glow=2.5 * burning)
    stage.box(0.1, 1.6, 0, 0.4, 0.45, 0.08, GLASS)
    for step in range(3):
        stage.box(0.1, 0, -0.15 - step * 0.28, 1.1, 0.54 - step * 0.18, 0.28, outdoors.TIMBER, pattern=patterns.wood)
    stage.box(0, 0, 1.2, 5, 0.45, 1.8, "#101014")
    stage.cutout(disc(0, 0, 10, "#101014") + disc(0, 0, 5, "#888"), (-10, -10, 20, 20), -1.3, 0, -0.03, 0.72, 128)
    stage.rod((1.6, 2.5, 1), (1.6, 3.3, 1), 0.06, outdoors.IRON)
