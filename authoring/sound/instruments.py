"""The band. A pitched instrument takes a note name and a length, and returns one mono note."""

import numpy as np

from foley import pop
from synth import band_pass, clock, fade, harmonics, low_pass, mix, noise, phase_of, pitch, sine, struck


def _ringing(note, seconds, modes):
    """A struck bar, from modes of (frequency ratio, level, share of the length)."""
    return mix(*((0, level, struck(sine(pitch(note) * ratio, seconds * share))) for ratio, level, share in modes))


def chime(note, seconds=0.6):
    return _ringing(note, seconds, ((1, 1, 1), (2, 0.22, 0.6), (3.01, 0.1, 0.35), (5.4, 0.04, 0.15)))


def marimba(note, seconds=0.35):
    return _ringing(note, seconds, ((1, 1, 1), (3.93, 0.25, 0.3), (9.2, 0.03, 0.1)))


def vibraphone(note, seconds):
    ring = seconds + 2.2
    bar = _ringing(note, ring, ((1, 1, 1), (4, 0.2, 0.35), (10, 0.025, 0.08)))
    return bar * (0.82 + 0.18 * sine(4.6, ring))


def electric_piano(note, seconds):
    time = clock(seconds + 0.3)
    phase = 2 * np.pi * pitch(note) * time
    bark = 0.35 + 1.3 * np.exp(-time / 0.35)
    tine = 0.05 * np.sin(7 * phase) * np.exp(-time / 0.06)
    return fade((np.sin(phase + bark * np.sin(phase)) + tine) * np.exp(-time / 1.6), 0.004, 0.3)


def bass(note, seconds):
    """A plucked string: the higher a harmonic, the sooner it dies."""
    time = clock(seconds + 0.08)
    levels = [np.exp(-time * (0.6 + 0.55 * number)) / number ** 1.1 for number in range(1, 9)]
    return fade(harmonics(2 * np.pi * pitch(note) * time, levels), 0.008, 0.1)


def strings(note, seconds):
    """Three players, slightly out of tune with one another."""
    time = clock(seconds + 0.9)
    section = 0
    for detune, vibrato in ((0.9965, 4.7), (1, 5.2), (1.003, 5.8)):
        frequency = pitch(note) * detune * (1 + 0.002 * np.sin(2 * np.pi * vibrato * time))
        section += harmonics(phase_of(frequency) + vibrato, [1 / number for number in range(1, 9)])
    return fade(low_pass(section / 3, 1700), 0.8, 1.0)


def horn(note, seconds):
    """A soft, breathy lead that scoops into the note and lets the vibrato grow."""
    length = seconds + 0.07
    time = clock(length)
    vibrato = 0.006 * np.clip((time - 0.25) / 0.6, 0, 1) * np.sin(2 * np.pi * 5.1 * time)
    frequency = pitch(note) * (1 - 0.025 * np.exp(-time / 0.035) + vibrato)
    blow = fade(0.65 + 0.35 * np.exp(-time / 0.9), 0.05, 0.13)
    formant = (1, 0.75, 0.6, 0.36, 0.22, 0.12, 0.06, 0.03)
    levels = [level * blow ** (1 + 0.35 * rank) for rank, level in enumerate(formant)]
    breath = band_pass(noise(length), 1200, 3600) * blow * 0.06
    return harmonics(phase_of(frequency), levels) * 0.6 + breath


def kick():
    return pop(115, 42, 0.35)


def brush(seed):
    return struck(band_pass(noise(0.4, seed), 900, 6000), attack=0.012)


def cymbal(seconds, seed):
    return struck(band_pass(noise(seconds, seed), 5500, 10500))
