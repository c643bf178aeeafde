"""Films scenes and encodes them as Theora."""

import functools
import math
import subprocess
from fractions import Fraction

from PIL import Image

from scenes import intro
from stage import film
from stage.lighting import LitStage

CLIP_SECONDS, CLIP_RATE, CLIP_SIDE = 6, 20, 640
INTRO_FRAMES = 800
CLIP_QUALITY = ("-q:v", "6")
INTRO_QUALITY = ("-b:v", "1000k")  # falling snow is costly, so the long video gets a fixed budget
OVERSCAN = 1.25  # frames are drawn larger, to leave room for the camera's drift and to smooth edges
FADE_SECONDS = 0.9
GRAIN = 0.004  # just enough to break up banding; more only costs bytes


@functools.lru_cache(maxsize=1)
def _lit(scene, side):
    stage = scene()
    return LitStage(stage, tuple(round(length * side * OVERSCAN / max(stage.size)) for length in stage.size))


def _frame(scene, side, seconds, zoom, drift=(0, 0), brightness=1):
    """`drift` moves the crop within the room that `zoom` leaves, from -1 to 1."""
    lit = _lit(scene, side)
    image = film.printed(film.develop(lit.stage, *lit.frame(seconds), seconds) * brightness, GRAIN)
    kept = [length / zoom for length in image.size]
    left, top = ((length - part) * (1 + shift) / 2 for length, part, shift in zip(image.size, kept, drift))
    size = tuple(round(length / OVERSCAN) for length in image.size)
    return film.overlaid(image.resize(size, Image.LANCZOS, (left, top, left + kept[0], top + kept[1])), lit.stage, seconds)


def _clip_frame(scene, number):
    seconds = number / CLIP_RATE
    if _lit(scene, CLIP_SIDE).stage.overlay:  # a camera that prints its number is screwed to a wall
        return _frame(scene, CLIP_SIDE, seconds, 1)
    hand_held = 0.5 * math.sin(seconds * 1.1) + 0.15 * math.sin(seconds * 3.7), 0.5 * math.sin(seconds * 1.5) + 0.1 * math.sin(
        seconds * 4.3
    )
    return _frame(scene, CLIP_SIDE, seconds, 1.02 + 0.004 * seconds, hand_held)


def _intro_frame(number):
    seconds, start = intro.SHOTS[-1][1] * number / INTRO_FRAMES, 0
    for scene, end in intro.SHOTS:
        if seconds < end:
            break
        start = end
    fade = min(1, (seconds - start) / FADE_SECONDS, (end - seconds) / FADE_SECONDS)
    return _frame(scene, max(intro.TALL), seconds, 1 + 0.018 * (seconds - start), brightness=fade)


def _encode(frames, rate, quality, path):
    first = next(frames)
    source = f"-f rawvideo -pix_fmt rgb24 -s {first.width}x{first.height} -r {rate} -i -".split()
    theora = "-c:v libtheora -g 60 -pix_fmt yuv420p -fflags +bitexact".split()
    command = ["ffmpeg", "-v", "error", "-y", *source, *theora, *quality, str(path)]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        encoder.stdin.write(first.tobytes())
        for frame in frames:
            encoder.stdin.write(frame.tobytes())
    if encoder.returncode:
        raise RuntimeError(f"ffmpeg could not write {path}")


def write_clip(scene, path):
    _encode((_clip_frame(scene, number) for number in range(CLIP_SECONDS * CLIP_RATE)), CLIP_RATE, CLIP_QUALITY, path)


def write_intro(path):
    rate = INTRO_FRAMES / Fraction(str(intro.SHOTS[-1][1]))
    _encode(map(_intro_frame, range(INTRO_FRAMES)), rate, INTRO_QUALITY, path)
