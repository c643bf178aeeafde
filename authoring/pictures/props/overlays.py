"""What cameras and apps print over a picture. Each returns a Stage overlay."""

from portraits import portrait
from svg import clipped, disc, line, placed, rect, ring, shape, text

HEART = "M0 14C-30-6-12-24 0-9C12-24 30-6 0 14Z"


def security_camera(size, number, clock=""):
    width, height = size
    stamp = rect(width - 232, 38, 190, 66, "#000", 6, 0.7) + text(width - 137, 90, clock, 54, "#fff", family="JetBrains Mono")

    def overlay(seconds):
        scanlines = "".join(f"M0 {y}H{width}" for y in range(0, height, 6))
        corners = "".join(
            f"M{x} {y + dy}V{y}H{x + dx}" for x, dx in ((24, 50), (width - 24, -50)) for y, dy in ((24, 50), (height - 24, -50))
        )
        return (
            line(scanlines, "#000", 2, 0.13)
            + line(corners, "#fff", 3, 0.7)
            + (disc(62, 64, 12, "#f33") if seconds % 1 < 0.7 else "")
            + text(88, 77, f"{number:02}", 36, "#fff", anchor="start", family="JetBrains Mono")
            + (stamp if clock else "")
        )

    return overlay


def social_post(size, look, hearts, replies):
    width, height = size
    face = clipped(portrait.portrait(look), "M-170 18a170 170 0 1 0 340 0a170 170 0 1 0-340 0")
    header = (
        rect(0, 0, width, 104, "#fff")
        + placed(face, 60, 48, 0.21)
        + line("M122 40H310", "#39405a", 15)
        + line("M120 68H230", "#c3c8d4", 11)
        + "".join(disc(width - x, 52, 4.5, "#39405a") for x in (40, 58, 76))
    )
    footer = (
        rect(0, 0, width, 110, "#fff")
        + "".join(placed(shape(HEART, "#ee3f5b"), 54 + i * 54, 56, 1.3) for i in range(3))
        + text(202, 67, str(hearts), 36, "#39405a", 600, "start")
        + text(width - 92, 67, str(replies), 36, "#39405a", 600, "start")
        + line(f"M{width - 156} 36h44v32h-26l-12 11v-11h-6Z", "#39405a", 4.5)
    )
    return lambda seconds: header + placed(footer, 0, height - 110)


def watermark(size):
    camera = line("M-30-16H-14L-9-25H9L14-16H30V22H-30Z", "#fff", 4, 0.55) + ring(0, 2, 11, "#fff", 4, 0.55)
    grid = "".join(f"M{x} 0l{size[1]} {size[1]}M{x} 0l{-size[1]} {size[1]}" for x in range(-720, 1920, 240))
    symbols = "".join(
        placed(camera, x + (0 if y % 240 else 120), y) for x in range(0, size[0] + 1, 240) for y in range(0, size[1] + 1, 120)
    )
    return lambda seconds: line(grid, "#fff", 2, 0.4) + symbols
