"""Measures and sets loudness, in LUFS as heard from two speakers."""

import numpy as np

from synth import from_decibels, high_pass, samples

SILENCE = 1e-12


def _window_powers(sound, seconds):
    """The power of every stretch of that length, weighted like the ear: less bass, 4 dB more treble."""
    channels = high_pass(sound.reshape(len(sound), -1), 50)
    weighted = channels + (from_decibels(4) - 1) * high_pass(channels, 1500, order=1)
    window = samples(seconds)
    energy = np.cumsum(np.pad(2 * np.mean(weighted ** 2, axis=1), (1, window)))
    return (energy[window:] - energy[:-window]) / window


def _lufs(power):
    return 10 * np.log10(power + SILENCE) - 0.691


def loudest_moment(sound):
    """For effects, which are judged by their strongest fifth of a second."""
    return _lufs(_window_powers(sound, 0.2).max())


def sustained_loudness(sound):
    """For speech and music: the average, pauses left out."""
    powers = _window_powers(sound, 0.4)
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def peak(sound):
    return 20 * np.log10(np.abs(sound).max() + SILENCE)
