"""The lens and the film: depth of field, bloom, weather, grade, vignette and grain."""

import math
import random

import numpy as np
from PIL import Image, ImageDraw

import svg
from stage.filters import blurred, ramp, resized, size_of
from stage.lighting import LitStage
from stage.model import GAMMA, vector

SUPERSAMPLING = 1.75
SHADOW_TINT = vector(0.022, 0.034, 0.058)
LUMINANCE = vector(0.3, 0.55, 0.15)


def _depth_of_field(light, depth, stage):
    detail = max(size_of(light)) / 960
    spread = np.minimum(np.abs(stage.focus / depth - 1) * stage.defocus, 3)
    spread = np.where(depth < stage.focus, np.maximum(spread, blurred(spread, 3 * detail)), spread)
    for radius, start, end in ((0.7, 0.3, 1), (3.5, 1, 2.6)):
        weight = ramp(spread, start, end)[..., None]
        if weight.any():
            # Only what is out of focus is spread, so that a sharp subject leaves no halo.
            smeared = blurred(np.dstack([light * (weight + 0.01), weight + 0.01]), radius * detail)
            light = light + (smeared[..., :3] / smeared[..., 3:] - light) * weight
    return light


def _particles(kind, size, seconds):
    """A mask of snow or sparks, each particle a function of time alone."""
    count, fall, drift = {"snow": (330, 0.16, 0.05), "blizzard": (420, 0.4, 0.8), "sparks": (220, -0.3, 0.1)}[kind]
    width, height = size[0] * 2, size[1] * 2
    mask, chance = Image.new("L", (width, height)), random.Random(kind)
    pen = ImageDraw.Draw(mask)
    for _ in range(count):
        near, phase = 0.25 + 0.75 * chance.random() ** 4, chance.random() * math.tau
        sway = 0.012 * math.sin(seconds * 1.3 + phase)
        x = (chance.random() + drift * near * seconds + sway) % 1 * width
        y = (chance.random() + fall * near * seconds) % 1 * height
        if kind == "snow":
            radius = near * height / 190
            pen.ellipse((x - radius, y - radius, x + radius, y + radius), fill=chance.randint(70, 220))
        else:
            streak = near * height * 0.05
            pen.line((x, y, x + drift * streak, y + fall * streak), fill=chance.randint(50, 150), width=round(1 + 2 * near))
    return np.asarray(mask.reduce(2), dtype=np.float32)[..., None] / 255


def develop(stage, light, depth, seconds=0):
    """Turns light into a picture with values 0 to 1."""
    size = size_of(light)
    light = _depth_of_field(light * stage.exposure, depth, stage)
    small = resized(light, (size[0] // 4, size[1] // 4))
    bright = np.maximum(small - 0.7, 0)
    light = light + resized(0.25 * blurred(bright, max(size) / 600) + 0.3 * blurred(bright, max(size) / 110), size)
    for kind in stage.weather.split():
        around = resized(blurred(small, max(size) / 120), size)
        shine = around[..., :1] * vector(16, 5, 0.8) if kind == "sparks" else around * 1.6 + 0.22
        light = light + _particles(kind, size, seconds) * shine
    across, down = np.meshgrid(*(np.linspace(-1, 1, count, dtype=np.float32) for count in size), sparse=True)
    light = light * (1 - 0.62 * ramp(np.hypot(across, down), 0.45, 1.45))[..., None]
    picture = (1 - np.exp(-1.5 * np.maximum(light, 0))) ** (1 / GAMMA)
    picture += 0.45 * (ramp(picture, 0, 1) - picture)
    grey = (picture @ LUMINANCE)[..., None]
    return grey + (picture - grey) * stage.saturation + SHADOW_TINT * (1 - grey)


def printed(picture, grain=0.012, seed=0):
    """Adds grain and gives an image."""
    speckle = np.random.default_rng(seed).standard_normal(picture.shape[:2], dtype=np.float32)[..., None]
    return Image.fromarray((np.clip(picture + speckle * grain, 0, 1) * 255 + 0.5).astype(np.uint8))


def overlaid(image, stage, seconds):
    if stage.overlay:
        marks = svg.render(stage.overlay(seconds), (0, 0, *stage.size), max(image.size))
        image.paste(marks, mask=marks)
    return image


def photograph(stage):
    light, depth = LitStage(stage, tuple(round(side * SUPERSAMPLING) for side in stage.size)).frame(stage.poster)
    picture = resized(develop(stage, light, depth, stage.poster), stage.size, Image.LANCZOS)
    return overlaid(printed(picture), stage, stage.poster)
