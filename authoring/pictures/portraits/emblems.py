"""Avatars that are not faces: groups, wiretaps, the diary's robot and those who hide. Drawn in the portraits' frame."""

import random

from portraits import clothes, hair
from portraits.portrait import backdrop
from svg import INK, darker, disc, lighter, line, mirrored, oval, placed, rect, rim_lit, ring, shaded, shape, soft

CREAM, MINT = "#fbf3e2", "#8fe3c4"
MIDDLE = 18  # the frame's centre
WIRETAPS = {
    "t_alison_michael": "#d9822b",
    "t_helen_s_boss": "#c23a45",
    "t_hely_s_mother": "#c9709c",
    "t_mr_green_with_friend": "#348a55",
    "t_agness_michael": "#7c5cc4",
    "t_jerry_s_mother": "#2b9fb3",
    "t_suspect_michael": "#3d4052",
    "t_sam_pusher": "#9a9c2e",
    "t_tilerson_zav": "#3560c0",
}


def _emblem(colour, drawing):
    return backdrop(colour) + placed(drawing, 0, MIDDLE)


def _stars():
    chance = random.Random(4)
    return "".join(
        disc(chance.randint(-170, 170), chance.randint(-170, 60), chance.uniform(0.8, 2), CREAM, 0.8) for _ in range(46)
    )


def lantern():
    glass = "M-42-44H42L52 66H-52Z"
    return (
        ring(0, -104, 19, INK, 7)
        + shaded(glass, "#ffc55e", "#fff0bd", "#f59b38")
        + shape("M0-20C26 14 22 46 0 48C-22 46-24 18 0-20Z", "#f2782a")
        + shape("M0 10C12 28 10 44 0 44C-10 44-10 28 0 10Z", CREAM)
        + line(glass + "M-26-44L-32 66M26-44L32 66", INK, 6)
        + shape("M-60-40L-18-86H18L60-40Z", INK)
        + shape("M-62 64H62L48 90H-48Z", INK)
    )


def mast(colour, width):
    """Stands on y = 100, its lamp at (0, -70)."""
    return line("M-34 100L0-62L34 100M-26 64H26L-18 24H18L-10-14H10M-26 64L34 100", colour, width)


def _night_shift():
    waves = mirrored(line("M20-90Q34-70 20-50M38-104Q60-70 38-36", "#ff7b6b", 6))
    return (
        _stars()
        + soft(disc(14, -8, 108, CREAM, 0.4), 16)
        + disc(14, -8, 96, "#f3e8c8")
        + disc(62, 4, 17, "#dfd2b0")
        + disc(-40, 10, 11, "#dfd2b0")
        + mast(INK, 8)
        + waves
        + disc(0, -70, 11, "#e8382f")
        + shape("M-170 130L-70 96L-10 86L70 100L170 124V172H-170Z", INK)
    )


def _wiretap(name, colour):
    chance = random.Random(name)
    wave = "".join(f"M{x} {26 - half}v{2 * half}" for x in range(-48, 49, 16) for half in [chance.randint(6, 56 - abs(x) // 2)])
    cups = mirrored(rect(68, -14, 30, 88, CREAM, 14) + rect(92, 2, 20, 56, darker(colour, 0.65), 10))
    phones = line("M-98 10C-108-134 108-134 98 10", darker(colour, 0.65), 14) + line("M-62-74Q0-118 62-74", CREAM, 20) + cups
    return _emblem(
        colour, soft(placed(line("M-90 60C-120-134 120-134 90 60", INK, 26, 0.35), -6, 10), 8) + phones + line(wave, CREAM, 9)
    )


def _flask():
    glass = "M-22-92V-26L-82 72Q-92 98-62 98H62Q92 98 82 72L22-26V-92Z"
    bubbles = "".join(disc(*bubble, CREAM, 0.85) for bubble in ((-20, 66, 9), (20, 48, 6), (4, -2, 8), (-4, -44, 5)))
    return (
        shape(glass, CREAM, 0.2)
        + shaded("M-50 22Q-20 8 4 22T50 22L82 72Q92 98 62 98H-62Q-92 98-82 72Z", "#b6f06a", "#3fb56c")
        + bubbles
        + line(glass + "M-34-92H34", CREAM, 9)
    )


def _nightjar():
    bird = "M84-30L62-38C52-62 16-62 2-38C-30-26-62 4-86 30L-134 66L-118 74L-66 52L-84 72L-30 52C20 62 60 34 62-14L64-24Z"
    return (
        _stars()
        + soft(disc(0, -6, 118, "#cfe0f5", 0.45), 16)
        + disc(0, -6, 106, "#e4ebf2")
        + disc(-48, -52, 18, "#ccd6e4")
        + disc(70, 34, 12, "#ccd6e4")
        + shape(bird, "#0c0c14")
        + line("M30-6C10 24-30 30-66 36M12-10Q-16 14-46 18", "#39405a", 3)
        + disc(42, -35, 6, "#f2b233")
        + disc(43, -35, 3, INK)
        + line("M10 50L12 76M28 44L30 74", "#0c0c14", 5)
        + line("M-170 104Q-20 72 170 72M84 72L128 36", "#0c0c14", 13)
    )


def robot():
    pencil = placed(
        rect(-9, -62, 18, 96, "#f7bd30")
        + rect(-9, 30, 18, 16, "#f07f92", 5)
        + shape("M-9-62L0-88L9-62Z", "#f6dfba")
        + shape("M-3.5-78L0-88L3.5-78Z", INK)
        + rect(2, -62, 7, 92, "#d9931c"),
        112,
        -14,
        turn=14,
    )
    joint = darker(MINT, 0.3)
    return (
        line("M0-78V-104M-74 34Q-104 48-102 76M74 30Q102 30 110 0M-30 80V108M30 80V108", joint, 12)
        + disc(0, -112, 13, "#f7788e")
        + mirrored(oval(34, 112, 22, 11, MINT))
        + shaded("M-88 4a88 86 0 1 0 176 0a88 86 0 1 0-176 0", lighter(MINT, 0.45), MINT, darker(MINT, 0.2))
        + rect(-64, -42, 128, 82, "#1d3540", 38)
        + mirrored(line("M16-4Q29-26 42-4", "#b9fff0", 8) + oval(46, 14, 9, 5, "#f7788e"))
        + shape("M-15 10H15Q12 28 0 28Q-12 28-15 10Z", "#b9fff0")
        + line("M-50-58Q-30-72-8-72", "#fff", 7, 0.7)
        + shape("M0 76C-26 58-10 46 0 56C10 46 26 58 0 76Z", "#f7788e")
        + pencil
        + disc(108, 0, 14, MINT)
        + disc(-102, 78, 13, MINT)
    )


def _silhouette(colour, rim):
    head = "M0-104C-84-104-78 10-58 50Q-48 80-36 92V124H36V92Q48 80 58 50C78 10 84-104 0-104Z"
    outline = shape(head, colour) + shape(hair.STYLES["short"].front, colour) + mirrored(oval(67, 10, 12, 21, colour))
    return rim_lit(placed(outline + shape(clothes.SHOULDERS, colour), 0, 4, 0.9), rim, 4, 2)


def caller():
    return backdrop("#7c879f") + _silhouette("#e4e8f0", "#ffffff")


def avatars():
    return {
        "default": backdrop("#a3aec4") + _silhouette("#f1f3f8", "#ffffff"),
        "unknown": backdrop("#4a505e") + _silhouette("#0c0c14", "#9fb0c8"),
        "suspect_from_site": _emblem("#1d2440", _nightjar()),
        "bot": _emblem("#f09a8c", placed(robot(), -6, 4, 1.05)),
        "t_general": _emblem("#35446b", placed(soft(disc(0, 14, 92, "#ffb648", 0.75), 32) + lantern(), 0, 12, 1.15)),
        "t_general_2": _emblem("#26336b", _night_shift()),
        "t_test": _emblem("#3b7f8f", _flask()),
        **{name: _wiretap(name, colour) for name, colour in WIRETAPS.items()},
    }
