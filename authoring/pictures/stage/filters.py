"""Blur, resizing and noise on arrays of light."""

import functools

import numpy as np
from PIL import Image

NOISE_SIZE = 512


def resized(picture, size, method=Image.BILINEAR):
    if picture.ndim == 3:
        return np.dstack([resized(picture[..., i], size, method) for i in range(picture.shape[2])])
    return np.asarray(Image.fromarray(np.ascontiguousarray(picture, dtype=np.float32)).resize(size, method))


def size_of(picture):
    return picture.shape[1], picture.shape[0]


def blurred(picture, across, down=None):
    """Shrinks and enlarges again with a smooth kernel: close to a Gaussian, at a cost that ignores the radius."""
    width, height = size_of(picture)
    small = max(2, round(width / (1 + across))), max(2, round(height / (1 + (down or across))))
    shrunk = resized(picture, small)
    for axis in (0, 1):
        index = np.arange(shrunk.shape[axis])
        shrunk = (shrunk.take(index - 1, axis, mode="clip") + shrunk.take(index + 1, axis, mode="clip")) / 4 + shrunk / 2
    return resized(shrunk, (width, height))


def ramp(value, low, high):
    """Eases from 0 at `low` to 1 at `high`."""
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


@functools.cache
def _noise_tile():
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(NOISE_SIZE)] * 2))
    white = np.random.default_rng(1).normal(size=(NOISE_SIZE, NOISE_SIZE))
    tile = np.fft.ifft2(np.fft.fft2(white) / (frequency + 0.008) ** 1.6).real
    return ((tile - tile.mean()) / tile.std()).astype(np.float32)


def noise(s, t):
    """Cloudy noise of deviation 1 that repeats every unit."""
    (row, down), (column, across) = (np.divmod(value * NOISE_SIZE, 1) for value in (t, s))
    row, column, tile = row.astype(int) % NOISE_SIZE, column.astype(int) % NOISE_SIZE, _noise_tile()
    upper, lower = (tile[r, column - 1] * (1 - across) + tile[r, column] * across for r in (row - 1, row))
    return upper * (1 - down) + lower * down
