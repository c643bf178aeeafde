"""The face: skull, light and shade, features, beards and glasses."""

from dataclasses import replace

from portraits.look import TURN
from svg import INK, clipped, darker, disc, lighter, line, mirrored, mix, oval, placed, rect, ring, shape, smooth, soft


def shade_of(look):
    return mix(look.skin, "#5a2438", 0.42)


def outline(look):
    width, jaw, chin = look.width, look.jaw, look.chin
    tip = 15 if look.feminine else 23
    return smooth(
        [
            (0, -96),
            (46, -81),
            (width - 2, -34),
            (width - 1, 14),
            (jaw, chin - 42),
            (TURN + tip, chin - 5),
            (TURN - tip, chin - 3),
            (-jaw + 2, chin - 38),
            (-width, 14),
            (-width, -34),
            (-48, -81),
        ]
    )


def ears(look):
    ear = oval(0, 0, 11, 20, mix(look.skin, shade_of(look), 0.6)) + line("M2-11Q-7-8-2 9", shade_of(look), 3)
    return placed(ear, -look.width - 3, 14, turn=-10) + placed(ear, look.width - 4, 14, turn=8, flip=True)


def _modelling(look):
    shade, side = shade_of(look), -look.width
    cheek = (
        f"M-24-100C{side + 22}-60 {side + 26}-30 {side + 17}-4C{side + 10} 18 {side + 28} 30 {side + 30} 48"
        f"C{side + 33} 72-18 {look.chin - 10} 22 {look.chin + 2}V130H-100V-100Z"
    )
    sockets = oval(-19, -7, 23, 12, shade, 0.42) + oval(35, -7, 19, 10, shade, 0.26)
    blush = "".join(oval(x, 36, 19, 13, "#e0525a", 0.24 if look.feminine else 0.12) for x in (-28, 44))
    gleam = oval(24, -52, 28, 17, "#fff3e0", 0.3) + oval(44, 22, 14, 8, "#fff3e0", 0.3)
    return (
        soft(shape(cheek, shade, 0.36 if look.feminine else 0.55), 1)
        + soft(sockets, 4)
        + soft(blush + gleam + oval(side, 20, 22, 90, shade, 0.45), 8)
    )


def _eye(look, gaze):
    """The eye on the right of the picture, its inner corner at negative x."""
    lash = darker(look.hair_colour, 0.8)
    if look.lids == 0:
        return line("M-14 1Q0 10 15 0", lash, 2.8)
    top = -(12.5 if look.feminine else 10.5) * look.lids
    lid = f"M-14 2C-8 {top} 8 {top} 15 0"
    opening = lid + "C9 8-6 8-14 2Z"
    ball = (
        shape(opening, "#f1e9e4")
        + disc(gaze, -1, 7.2, darker(look.eyes, 0.5))
        + disc(gaze, -0.5, 5.9, look.eyes)
        + disc(gaze, -1, 3.2, INK)
        + line(lid, INK, 7, 0.22)
        + disc(gaze - 2.4 * gaze, -3, 1.6, "#fff")
    )
    flick = shape("M8-6L21-5L14 2Z", lash) if look.feminine else ""
    return (
        clipped(ball, opening)
        + line(lid, lash, 3 if look.feminine else 2.3)
        + flick
        + line(f"M-12-6C-5 {top - 5} 9 {top - 4} 16-6", shade_of(look), 1.4, 0.7)
        + line("M-9 12Q3 17 14 8", shade_of(look), 1.6, 0.15 + 0.6 * look.age)
    )


def _brow(look):
    inner, thick = -21 + 6 * look.frown, 4.5 if look.feminine else 8
    arch = -28 + (1 if look.frown < 0 else -1) * abs(look.frown)
    return shape(
        f"M-17 {inner + 2}L-16 {inner + 2 - thick}Q0 {arch - thick / 2} 10 {arch - thick / 4}L22-19"
        f"L9 {arch + thick * 0.6}Q-3 {arch + thick * 0.7} -17 {inner + 2}Z",
        darker(look.hair_colour, 0.45),
    )


def _nose(look):
    shade = shade_of(look)
    nose = (
        soft(
            shape(
                "M-9-12C-2 4-5 18-13 33C-15 43-4 48 4 47L14 41C4 42-2 40-2 32C1 16 0-2-9-12Z",
                shade,
                0.45 if look.feminine else 0.65,
            ),
            1,
        )
        + line("M-11 39Q-7 37-3 41M8 41Q11 37 14 38", darker(shade, 0.45), 2.2, 0.8)
        + line("M14 29Q19 35 15 39", shade, 1.6, 0.6)
        + soft(line("M4 2L6 30", lighter(look.skin, 0.6), 4, 0.7), 2)
    )
    return placed(nose, TURN + 1, 40 - 40 * look.nose, look.nose)


def _mouth(look):
    lips = look.lips or mix(look.skin, "#a03c44", 0.55 if look.feminine else 0.33)
    half, corner = 21 + 4 * max(look.smile, 0), -6 * look.smile
    full, gap = (1.25 if look.feminine else 0.8), (9 if look.smile > 0.7 else 0)
    left, right = f"{-half} {corner}", f"{half} {corner}"
    parting = f"M{left}Q0 {3 - corner / 2} {right}"
    return placed(
        soft(oval(-1, 16 + gap, 13, 4, shade_of(look), 0.6), 2)
        + shape(f"M{left}C-12 {12 * full + gap} 12 {12 * full + gap} {right}Z", lips)
        + shape(
            f"M{left}Q-11 {-4 * full} -5 {-5 * full}L0 {-3 * full}L5 {-5 * full}Q11 {-4 * full} {right}"
            f"Q0 {4 - corner / 2} {left}Z",
            darker(lips, 0.22),
        )
        + (shape(f"{parting}C12 13-12 13 {left}Z", "#fbf6ee") if gap else "")
        + line(parting, darker(lips, 0.6), 1.7)
        + oval(4, 6 * full + gap * 0.8, 6, 1.4, "#fff", 0.25),
        TURN + 1,
        look.chin - 38,
    )


def _wrinkles(look):
    creases = (
        "M-8 40Q-22 52-22 70M28 40Q38 50 38 66M-26-46Q8-54 40-46M-18-58Q8-64 34-58"
        "M-42 3l-8 4M-42-2l-9-2M55 3l5 4M3-20l1-11M13-20v-11"
    )
    return line(creases, shade_of(look), 1.8, 0.65 * look.age)


def _beard(look, face):
    mouth = look.chin - 38
    moustache = placed(mirrored(shape("M0-15C12-19 26-11 29 3C18-3 8-3 0-6Z", look.hair_colour)), TURN + 1, mouth)
    cheeks = f"M-80-4L-58 4C-52 40-30 50-14 {mouth - 12}Q9 {mouth - 22} 32 {mouth - 12}C48 46 56 34 60 4L80-4V140H-80Z"
    bare = oval(TURN + 1, mouth + 3, 21, 11, look.skin)
    if look.beard == "stubble":
        return clipped(soft(shape(cheeks, darker(look.hair_colour, 0.3), 0.3), 2), face)
    if look.beard == "full":
        jawline = outline(replace(look, jaw=look.jaw + 5, chin=look.chin + 14, width=look.width + 1))
        grown = clipped(shape(cheeks, look.hair_colour) + soft(oval(-50, 80, 36, 60, INK, 0.3), 8), jawline)
        return grown + bare + moustache
    return moustache if look.beard == "moustache" else ""


def glasses(look):
    if not look.glasses:
        return ""
    frame = "#b99450" if look.glasses == "round" else "#1c1a22"
    if look.glasses == "round":
        lens = disc(29, 1, 22, "#dff", 0.12) + ring(29, 1, 22, frame, 2.8)
    else:
        dark = look.glasses == "dark"
        lens = rect(
            7, -14, 46, 33, "#151824" if dark else "#dff", 10, fill_opacity=0.94 if dark else 0.12, stroke=frame, stroke_width=4.5
        )
    glints = line("M-28 12L-12-9M30 12L46-9", "#fff", 5, 0.16)
    return placed(mirrored(lens + line("M0-6Q4-6 7-3", frame, 3)), TURN) + glints + line(f"M-44-6L{-look.width}-8", frame, 3.5)


def extras(look):
    drawn = {
        "hoops": ring(-look.width - 3, 46, 13, "#eec05c", 3.2) + ring(look.width + 1, 46, 12, "#eec05c", 3.2),
        "pearls": disc(-look.width - 2, 35, 6, "#f6f0e6") + disc(look.width, 35, 5.5, "#f6f0e6"),
        "freckles": "".join(
            disc(TURN + side * (14 + i * 7 % 31), 19 + i * 5 % 14, 1.2, "#9c5230", 0.55) for side in (-1, 1) for i in range(9)
        ),
        "streak": shape("M34-48C16-30-14-18-48-14C-30-26-20-38-14-50Z", "#22c7c0"),
        "gold_tooth": rect(TURN + 6, look.chin - 36, 7, 7, "#e9b52c", 1),
        "screen_glow": clipped(soft(oval(14, 60, 74, 80, "#4fb4ff", 0.3), 16), outline(look)),
        "headset": (
            line("M-76 6C-92-150 92-150 74 6", INK, 10)
            + rect(-90, -14, 26, 56, "#23252f", 12)
            + rect(62, -14, 22, 54, "#23252f", 11)
            + line("M-82 0V28", look.accent, 4)
        ),
    }
    return "".join(drawn[name] for name in look.extras)


def face(look, hair_shadow):
    """The bare face; `hair_shadow` is the outline of whatever hangs over the forehead."""
    skull = outline(look)
    cast = soft(placed(shape(hair_shadow, shade_of(look), 0.7), -3, 7), 2) if hair_shadow else ""
    eyes = placed(_eye(look, 1) + _brow(look), TURN - 29, flip=True) + placed(_eye(look, -1) + _brow(look), TURN + 28, scale=0.95)
    return (
        shape(skull, look.skin)
        + clipped(_modelling(look) + _wrinkles(look) + cast, skull)
        + _beard(look, skull)
        + eyes
        + _nose(look)
        + _mouth(look)
    )
