"""The police station, the cellar and other evidence."""

import random
from dataclasses import replace

from portraits import cast
from props import drawings, indoors, outdoors, overlays, people
from props.outdoors import COLD, IRON, WARM
from props.vehicles import ESTATE_GREEN
from stage import patterns
from stage.model import LANDSCAPE, PORTRAIT, Camera, Stage
from svg import INK, disc, line, placed, rect, shaded, soft, text, with_shadow


def photo_police_coridor():
    stage = Stage(
        Camera((0.45, 1.45, 0), (-0.25, 1.3, 6), 66),
        ambient="#38464a",
        sky=("#1b2a2c", "#000000"),
        fog=0.04,
        wet=0.4,
        focus=3.6,
        defocus=0.6,
    )
    indoors.room(stage, 1.3, 15, "#b7bba8", floor="#6d7468", flooring=patterns.chequer)
    for x in (-1.29, 1.29):
        stage.side(x, 0, 1.05, -1, 15, "#3f6b62", pattern=patterns.tiles, casts=False)
    for z in (2.8, 6, 9.5, 13):
        stage.box(0, 2.72, z, 0.16, 0.06, 1.2, "#e6fff2", glow=4 if z != 9.5 else 0.2)
        if z != 9.5:
            stage.lamp((0, 2.65, z), "#d9ffec", 3.6, (0, 0, z), 150)
    for x, z in ((-1.28, 6.5), (-1.28, 10), (1.28, 9), (1.28, 12)):
        stage.box(x, 0, z, 0.08, 2.1, 1, "#4d3626", pattern=patterns.boards)
        stage.box(x, 1.25, z, 0.1, 0.6, 0.6, "#8fa3a6")
    stage.side(1.27, 0, 2.1, 3.9, 4.9, "#ffc77d", glow=1.8)
    with stage.at(1.26, 0, 4.9, 122):
        stage.box(0.4, 0, 0, 0.8, 2.1, 0.05, "#5d402a", pattern=patterns.boards)
    stage.lamp((1.2, 1.7, 4.1), WARM, 5, (-0.2, 0, 3.9), 70)
    indoors.night_window(stage, -0.6, 0.6, 1, 2.3, 15, glow=2)
    with stage.at(-1.27, 0, 2.9, -90):
        board = (
            indoors.cork(170, 100)
            + placed(indoors.missing_poster(cast.BELLA), 56, 50, 1.08, -2)
            + placed(indoors.note(28, 36), 100, 12, turn=3)
            + placed(indoors.note(24, 30, "#e9d77c"), 134, 20)
            + placed(indoors.note(36, 34), 112, 56, turn=-4)
        )
        stage.cutout(board, (0, 0, 170, 100), 0, 1.15, 0, 0.95, 1100)
        with stage.at(0.9, 0, -0.33):
            outdoors.bench(stage, snowy=False)
    return stage


def photo_police_office():
    stage = Stage(Camera((0.1, 1.4, 0.3), (0, 1.25, 3), 62), ambient="#323c58", focus=2.5, defocus=0.7, fog=0)
    indoors.room(stage, 2.4, 3.2, "#7d857c")
    pins = ((34, 14), (92, 30), (146, 12), (60, 76), (128, 72))
    board = (
        indoors.cork(180, 112)
        + "".join(
            placed(indoors.snapshot(look), x, y + 21, turn=x % 7 - 3)
            for look, (x, y) in zip((cast.MARTA, cast.BELLA, cast.JUNE), pins)
        )
        + placed(indoors.note(34, 28), 30, 74)
        + placed(indoors.note(36, 30, "#e9d77c"), 122, 70, turn=4)
        + line("M34 14L92 30L146 12L128 72L92 30L60 76L34 14M60 76L128 72", "#d81f26", 1.1)
        + "".join(disc(*pin, 2, "#d81f26") for pin in pins)
    )
    stage.cutout(board, (0, 0, 180, 112), 0.35, 1.05, 3.17, 1.12, 1400)
    indoors.night_window(stage, -1.8, -0.85, 1.05, 2.3, 3.2)
    for slat in range(11):
        stage.box(-1.32, 1.55 + slat * 0.07, 3.1, 1, 0.035, 0.02, "#555a66")
    indoors.table(stage, 0, 2.2, 2.3, 0.9)
    for x, z, count in ((0.55, 2.3, 7), (0.9, 2.2, 12), (-0.95, 2.35, 9), (0.05, 2.05, 1)):
        indoors.files(stage, x, 0.75, z, count)
    stage.lathe(0.36, 0.75, 1.95, [(0.04, 0), (0.045, 0.1), (0.04, 0.1), (0, 0.08)], "#e8e2d4")
    stage.lathe(-0.55, 0.75, 2.3, [(0.1, 0), (0.09, 0.025), (0.012, 0.04), (0.012, 0.4)], "#b9953f", casts=False)
    stage.lathe(-0.55, 1.1, 2.3, [(0.19, 0), (0.14, 0.1), (0.03, 0.15)], "#2f9a62", glow=0.7)
    stage.lamp((-0.5, 1.1, 2.25), WARM, 1.6, (-0.2, 0.5, 2.1), 140, haze=3)
    stage.lamp((-0.4, 1.4, 2.1), WARM, 2.4, (0.4, 1.6, 3.2), 100, haze=0.5)
    return stage


def _street_map():
    chance = random.Random(8)
    blocks = "".join(
        rect(x, y, chance.randint(9, 13), chance.randint(7, 10), "#c4b48e") for x in range(4, 150, 15) for y in range(4, 100, 12)
    )
    streets = line("M0 30L60 44L150 24M44 0L70 100M110 0L100 100", "#f6efd9", 3) + line("M0 74C40 50 80 96 150 60", "#7fa3b3", 6)
    colours = ("#c9a050", "#1d1519", "#6a3e22", "#2a1d1d", "#8d8d92", "#c2451d", "#3a2a24", "#a87838", "#241d29")
    locks = ""
    for i, colour in enumerate(colours):
        tagged = (
            drawings.lock_of_hair(colour)
            + rect(1.6, 1, 4.4, 3.4, "#fffaf0")
            + text(3.8, 3.8, str(i + 1), 3, INK)
            + disc(0, 0, 0.9, "#d81f26")
        )
        locks += placed(tagged, 16 + i % 5 * 28 + i // 5 * 14, 12 + i // 5 * 44 + chance.randint(-4, 8), 2.3)
    return rect(0, 0, 150, 100, "#ddd0ae") + blocks + streets + with_shadow(locks, 0, -1, 1)


def photo_altar():
    stage = Stage(Camera((-0.25, 1.4, 0.75), (0, 1.38, 3), 54, roll=2), ambient="#22243a", focus=2.2, fog=0)
    indoors.room(stage, 2, 3, "#7c6a5e", patterns.brick, height=2.5)
    stage.cutout(_street_map(), (0, 0, 150, 100), 0, 1.18, 2.98, 0.98, 1500)
    indoors.table(stage, 0, 2.72, 1.5, 0.5, 0.78)
    for side, look in ((-1, cast.MARTA), (1, cast.JUNE)):
        with stage.at(side * 0.19, 0.78, 2.8, side * 10):
            stage.cutout(rect(-22, -26, 44, 52, INK) + indoors.snapshot(look), (-22, -26, 44, 52), 0, 0, 0, 0.35)
        indoors.candle(stage, side * 0.52, 0.78, 2.62, 0.17 + side * 0.03)
    stage.rod((-1.05, 0, 2.9), (-1.05, 2.5, 2.9), 0.04, "#5c4034", 10)
    stage.lamp((0.3, 1.5, 1), "#c9d6ff", 1.7, (0, 1.6, 3), 62, haze=0)
    return stage


def photo_parking_penalty():
    ticket = (
        rect(0, 0, 100, 132, "#f7d33c", 4)
        + rect(6, 6, 88, 120, "#fbf8ee")
        + rect(12, 12, 30, 30, "#1f56b5", 4)
        + text(27, 37, "P", 27, "#fff")
        + text(68, 33, "05.12", 15, INK, family="JetBrains Mono")
        + text(50, 72, "23:52", 26, "#b81f26", 800, family="JetBrains Mono")
        + rect(18, 80, 64, 21, "none", 3, stroke=INK, stroke_width=1.6)
        + text(50, 96.5, "GP 1", 17, INK, 800)
        + "".join(rect(14 + i * 3, 107, 0.8 + i * i % 3 * 0.9, 13, INK) for i in range(24))
    )
    chance = random.Random(1)
    frost = "".join(
        disc(chance.uniform(0, 300), 190 - chance.expovariate(0.03), chance.uniform(0.3, 1.2), "#dfe9f5", 0.6) for _ in range(900)
    )
    screen = (
        shaded("M0 0H300V200H0Z", "#0f1826", "#34495f")
        + soft(line("M30 0L-10 120M250 0L200 200", "#ffc888", 22, 0.2), 8)
        + frost
        + with_shadow(placed(ticket, 106, 38, 1.05, 6), 3, 3, 2)
        + with_shadow(line("M30 150L226 186", "#0b0b10", 5) + line("M120 164L270 198", "#2b2d36", 7), 1, 4, 2)
    )
    stage = Stage(Camera((0.04, 1.5, -0.42), (0.02, 1.1, 0.14), 54, roll=-3), PORTRAIT, ambient="#56628a", focus=0.7, defocus=2)
    stage.painted([(-0.34, 1, 0), (0.34, 1, 0), (0.34, 1.3, 0.34), (-0.34, 1.3, 0.34)], screen, (0, 0, 300, 200), 2200)
    stage.face([(-1, 0.98, 0), (1, 0.98, 0), (1, 1.58, 0.7), (-1, 1.58, 0.7)], "#0f1826")
    stage.box(0, 0.9, -0.5, 2, 0.11, 0.97, ESTATE_GREEN, pattern=patterns.plaster)
    stage.rod((-1, 1.01, -0.012), (1, 1.01, -0.012), 0.007, drawings.STEEL)
    for i in range(-9, 10):
        stage.box(i * 0.022, 1.01, -0.06, 0.009, 0.001, 0.04, IRON)
    stage.lamp((-0.3, 2, -0.5), WARM, 1.5, (0, 1, 0), 80, haze=0)
    return stage


def photo_not_real_killer_photobank():
    stage = Stage(
        Camera((0, 1.55, 0), (0, 1.53, 1), 56),
        ambient="#4a5064",
        focus=0.85,
        fog=0,
        saturation=1.1,
        overlay=overlays.watermark(LANDSCAPE),
    )
    stage.wall(-3, 3, 0, 3, 2, "#3a7fa0")
    model = replace(
        cast.PLAYER, hat="hood", hat_colour="#1e2029", cloth="#1e2029", outfit="jumper", frown=1.3, smile=0.9, lids=0.8, tilt=-5
    )
    people.close_up(stage, model, -0.09, 1.6, 0.85)
    brandished = placed(drawings.scissors(18), -1, -5, 1.7, 80) + drawings.pinching_hand(cast.FAIR, "#1e2029")
    stage.cutout(placed(brandished, turn=8), (-14, -24, 44, 60), 0.23, 1.17, 0.78, 0.56, 1100)
    stage.lamp((0, 1.6, 1.4), COLD, 1.3, haze=0)
    stage.lamp((0.3, 1.2, 0.1), "#fff1e0", 0.95, haze=0)
    stage.lamp((-0.7, 1.7, 0.8), "#ff3a3a", 1.2, haze=0)
    return stage
