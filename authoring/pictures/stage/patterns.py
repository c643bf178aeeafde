"""Surface patterns: how bright a face is at (s, t) metres from its corner."""

import numpy as np

from stage.filters import noise


def _blocks(s, t, width, height, joint, stagger, variety):
    row = np.floor(t / height)
    along = s / width + row * stagger
    tone = 1 + variety * (np.sin(np.floor(along) * 12.9 + row * 78.2) * 437.5 % 1 - 0.5)
    return np.where((along % 1 * width < joint) | (t % height < joint), 0.45, tone)


def plaster(s, t):
    return 1 + 0.07 * noise(s / 6, t / 9)


def rough(s, t):
    return np.clip(1 + 0.16 * noise(s / 14, t / 14) + 0.14 * noise(s / 1.3, t / 1.3), 0.2, 2)


def snow(s, t):
    drifts = noise(s / 16, t / 11) - noise(s / 16, t / 11 + 0.008)
    return 0.86 + 0.05 * noise(s / 30, t / 30) + 0.13 * drifts + 0.05 * noise(s / 0.9, t / 0.9)


def ripples(s, t):
    return np.clip(1 + 0.7 * noise(s / 14, t / 2), 0.3, 3)


def cascade(s, t):
    return np.clip(0.9 - 0.4 * t + 0.25 * noise(s / 2.5, t / 30), 0.1, 2)


def brick(s, t):
    return _blocks(s, t, 0.32, 0.11, 0.014, 0.5, 0.6) * (1 + 0.14 * noise(s / 7, t / 11))


def paving(s, t):
    return _blocks(s, t, 0.7, 0.5, 0.02, 0.5, 0.35) * rough(s, t)


def tiles(s, t):
    return _blocks(s, t, 0.3, 0.3, 0.01, 0, 0.2) * plaster(s, t)


def chequer(s, t):
    return np.where((np.floor(s / 0.45) + np.floor(t / 0.45)) % 2, 1, 0.4) * plaster(s, t)


def wood(s, t):
    return 1 + 0.13 * noise(s / 9, t * 1.5)


def boards(s, t):
    return _blocks(t, s, 2.2, 0.15, 0.008, 0.37, 0.4) * wood(t, s)


def siding(s, t):
    return (1.1 - 0.6 * (t / 0.2 % 1) ** 5) * (1 + 0.1 * noise(s / 2, t / 12))


def wallpaper(s, t):
    return np.where(s / 0.16 % 1 < 0.35, 0.8, 1) * plaster(s, t)


def folds(s, t):
    return 0.8 + 0.3 * np.sin(s * 48 + 2 * np.sin(s * 13 + t))
