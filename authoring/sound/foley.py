"""Small physical noises from which the effects are layered. Each peaks near 1."""

import numpy as np

from synth import (band_pass, clock, fade, glide, harmonics, low_pass, mix, noise, phase_of, pitch, samples, sine,
                   struck, to_unit_peak)

# The overtones of a small steel part, as multiples of its lowest.
STEEL_MODES = (1, 1.59, 2.31, 3.17, 4.43)


def pop(start, end, seconds):
    """A falling glide is a thump, a rising one a bubble."""
    return struck(glide(start, end, seconds))


def click(centre, seconds=0.025, seed=0):
    return to_unit_peak(struck(band_pass(noise(seconds, seed), centre * 0.7, centre * 1.4), attack=0.0005))


def knock(frequency, seconds=0.14):
    """Hollow wood."""
    return mix((0, 0.8, pop(frequency * 1.15, frequency, seconds)),
               (0, 0.35, struck(sine(frequency * 2.6, seconds / 2))),
               (0, 0.25, click(frequency * 5)))


def clink(frequency, seconds=0.2):
    return to_unit_peak(mix(*((0, 1 / rank, struck(sine(frequency * mode, seconds / rank ** 0.5), attack=0.0007))
                              for rank, mode in enumerate(STEEL_MODES, 1))))


def blip(note, seconds=0.07):
    """A rounded computer beep."""
    wave = harmonics(2 * np.pi * pitch(note) * clock(seconds), (1, 0, 0.2, 0, 0.06))
    return fade(wave, 0.004, seconds * 0.7)


def buzz(start, end, seconds, flutter):
    """A gliding electric rasp that trembles `flutter` times a second."""
    wave = harmonics(phase_of(np.geomspace(start, end, samples(seconds))), [1 / n for n in range(1, 9)])
    return to_unit_peak(fade(wave * (0.65 + 0.35 * sine(flutter, seconds)), 0.015, seconds * 0.5))


def whoosh(start, end, seconds, seed=0):
    """Moving air: a band of noise carried from one frequency to another."""
    air = low_pass(noise(seconds, seed), min(start, end) * 0.8) * glide(start, end, seconds)
    return to_unit_peak(fade(air, seconds * 0.5, seconds * 0.5))


def debris(centre, seconds, count, seed=0):
    """Fragments that land ever more thinly and softly."""
    chance = np.random.default_rng(seed)
    moments = np.sort(chance.random(count) ** 1.6)
    return to_unit_peak(mix(*((moment * seconds, 1 - 0.85 * moment,
                               click(centre * chance.uniform(0.55, 1.6), 0.045, seed + index))
                              for index, moment in enumerate(moments))))


def blast(body, seconds, seed=0):
    """A soft explosion, with enough middle in it to carry on a phone's speaker."""
    thump = np.tanh(2.5 * pop(body, body / 3.5, seconds * 0.7))
    rumble = to_unit_peak(struck(low_pass(noise(seconds, seed), body * 4)))
    flash = to_unit_peak(struck(band_pass(noise(seconds * 0.4, seed + 1), 600, 3200)))
    return to_unit_peak(mix((0, 0.55, thump), (0, 1, rumble), (0, 0.5, flash)))
