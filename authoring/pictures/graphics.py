"""Pictures that are not photographs: the tracking map, the sticker and the certificate. Each gives (drawing, view)."""

import math
import random

from portraits import emblems
from scenes.homes import STAR
from svg import INK, disc, line, placed, polyline, rect, ring, shaded, shape, silhouette, smooth, soft, text, with_shadow

SIGNAL, ALERT = "#5fe0d0", "#ff4444"


def _contours(x, y, count, seed):
    return "".join(
        line(
            smooth(
                [
                    (x + 1.35 * r * math.cos(a), y + r * math.sin(a))
                    for a in (i * math.tau / 14 for i in range(14))
                    for r in [level * 26 * (1 + 0.16 * math.sin(3 * a + seed) + 0.08 * math.sin(5 * a + level / 2))]
                ]
            ),
            "#2a4258",
            1.6,
        )
        for level in range(1, count + 1)
    )


def sp_radius():
    chance = random.Random(5)
    grid = line("".join(f"M{i} 0V720M0 {i}H960" for i in range(0, 960, 80)), "#17283a", 1)
    town = placed(
        "".join(
            rect(x, y, chance.randint(12, 20), chance.randint(9, 15), "#4d6884")
            for x in range(-200, 200, 25)
            for y in range(-80, 90, 20)
            if chance.random() > math.hypot(x / 230, y / 100) ** 2
        ),
        370,
        490,
        turn=-18,
    )
    ways = line("M0 660C200 540 300 620 470 500S760 600 960 560", "#1f5f8c", 13) + line(
        "M0 570L370 480L560 420Q680 400 660 330T742 268M370 480L420 720M370 480Q250 340 290 280T190 190", "#8298b0", 3.5
    )
    rings = "".join(
        ring(190, 160, r, SIGNAL, 2.2, 0.75 - r / 1400, stroke_dasharray="12 8")
        + text(196 + r, 150, str(r // 140 * 2), 22, SIGNAL, 500, "start")
        for r in range(140, 800, 140)
    )
    bearing = shape("M190 160L960 236V366Z", SIGNAL, 0.1) + line("M190 160L686 251", SIGNAL, 2.5)
    house = (
        soft(disc(742, 260, 64, ALERT, 0.35), 16)
        + ring(742, 260, 58, ALERT, 6)
        + line("M742 186v26M742 308v26M668 260h26M790 260h26", ALERT, 4)
        + shape("M742 232L770 258H762V282H722V258H714Z", "#fff")
        + rect(737, 264, 10, 18, "#802")
    )
    mast = placed(emblems.mast(SIGNAL, 9) + disc(0, -72, 15, ALERT), 190, 140, 0.55)
    compass = shape("M890 600L904 650L890 640L876 650Z", "#8298b0") + line("M50 672v10H190v-10", "#8298b0", 3)
    terrain = _contours(170, 140, 9, 1) + _contours(750, 250, 6, 3) + _contours(760, 780, 6, 2)
    return shaded(
        "M0 0H960V720H0Z", "#0c1624", "#12202f"
    ) + grid + terrain + ways + town + rings + bearing + mast + house + compass, (0, 0, 960, 720)


def sp_robot():
    rays = "".join(placed(shape("M0 0L-44-300H44Z", "#fff", 0.25), turn=turn) for turn in range(0, 360, 30))
    robot = placed(emblems.robot(), -6, 4, 1.1, -7)
    border = "".join(
        placed(silhouette(robot, "#fff"), 9 * math.cos(i * math.tau / 16), 9 * math.sin(i * math.tau / 16)) for i in range(16)
    )
    stars = "".join(
        placed(shape(STAR, colour), x, y, size, x)
        for x, y, size, colour in (
            (-130, -110, 2.2, "#fff"),
            (-146, -30, 1.2, "#f7788e"),
            (136, 104, 2, "#fff"),
            (70, -146, 1.4, "#f7788e"),
            (-110, 146, 1.3, "#fff"),
        )
    )
    return shaded("M-180-180h360v360h-360Z", "#ffdf8a", "#ffb08c") + rays + stars + with_shadow(border, 3, 6, 4) + robot, (
        -180,
        -180,
        360,
        360,
    )


def file_image():
    blue, green = "#27599c", "#23914f"
    drop = shape("M0-44C30-4 32 6 32 14A32 32 0 0 1-32 14C-32 6-30-4 0-44Z", blue) + line("M-18 14A18 18 0 0 0-2 32", "#fff", 4)
    rows = "".join(
        line(f"M70 {y + 18}H470", "#9aa5b4", 1)
        + line(f"M74 {y}h{110 + y * 7 % 90}", "#555c6a", 6, stroke_dasharray="34 11 18 11")
        + text(380, y + 6, f"0.0{y * 3 % 7 + 1}", 18, INK, 500, family="JetBrains Mono")
        + line(f"M436 {y}l8 9l16-19", green, 5)
        for y in range(262, 510, 40)
    )
    stamp = placed(
        ring(0, 0, 62, "#6b4fb0", 4, 0.8)
        + ring(0, 0, 51, "#6b4fb0", 8, 0.6, stroke_dasharray="5 4")
        + ring(0, 0, 41, "#6b4fb0", 2, 0.8)
        + placed(silhouette(drop, "#8a74c0"), scale=0.65),
        150,
        604,
        turn=-16,
    )
    loops = [
        (290 + t * 5.6 + 15 * math.cos(t * 1.3), 612 - (36 - t) * math.sin(t * 1.3) - t * 0.4)
        for t in (i / 6 for i in range(170))
    ]
    paper = shaded("M0 0H540V720H0Z", "#f8f5ea", "#eae5d4") + line("M0 240H540M0 480H540", "#000", 2, 0.06)
    frame = rect(26, 26, 488, 668, "none", stroke=blue, stroke_width=5) + rect(
        36, 36, 468, 648, "none", stroke=blue, stroke_width=1.2
    )
    heading = (
        placed(drop, 270, 108) + text(270, 200, "H₂O", 40, blue, family="DejaVu Serif") + line("M70 188H200M340 188H470", blue, 2)
    )
    return paper + placed(
        frame + heading + rows + stamp + line(polyline(loops), "#1c2a6b", 2.2) + line("M280 650H470", INK, 1), 4, -3, turn=0.6
    ), (0, 0, 540, 720)
