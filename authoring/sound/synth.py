"""Building blocks: oscillators, envelopes, filters and a room. Signals are float arrays, times are seconds."""

import numpy as np
from scipy import signal

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note name such as "A4" or "Bb2"."""
    semitone = SEMITONES[note[0]] + ACCIDENTALS[note[1:-1]] + 12 * int(note[-1])
    return 440.0 * 2 ** ((semitone - 57) / 12)


def from_decibels(level):
    return 10 ** (level / 20)


def phase_of(frequencies):
    """The running phase of an oscillator whose frequency is given for every sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def sine(frequency, seconds):
    return np.sin(2 * np.pi * frequency * clock(seconds))


def glide(start, end, seconds):
    return np.sin(phase_of(np.geomspace(start, end, samples(seconds))))


def harmonics(phase, levels):
    return sum(level * np.sin(number * phase) for number, level in enumerate(levels, 1))


def noise(seconds, seed=0):
    """White noise. The same seed gives the same samples, so a rebuild changes no file."""
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def fade(sound, rise, fall):
    position = np.arange(len(sound)) / RATE
    ramp = np.minimum(position / rise, 1) * np.minimum(position[::-1] / fall, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def struck(sound, attack=0.002):
    """Shapes a sound like something hit: a quick attack, then a decay of 45 dB over its length."""
    return fade(sound * np.geomspace(1, from_decibels(-45), len(sound)), attack, 0.005)


def _filter(sound, cutoff, kind, order):
    return signal.sosfilt(signal.butter(order, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def low_pass(sound, cutoff, order=2):
    return _filter(sound, cutoff, "lowpass", order)


def high_pass(sound, cutoff, order=2):
    return _filter(sound, cutoff, "highpass", order)


def band_pass(sound, low, high, order=2):
    return _filter(sound, (low, high), "bandpass", order)


def to_unit_peak(sound):
    return sound / np.abs(sound).max()


def mix(*layers):
    """Sums layers of (start, gain, sound), all mono or all stereo."""
    length = max(samples(start) + len(sound) for start, _, sound in layers)
    total = np.zeros((length, *layers[0][2].shape[1:]))
    for start, gain, sound in layers:
        total[samples(start):samples(start) + len(sound)] += gain * sound
    return total


def in_turn(sounds, gap):
    """Starts one sound every `gap` seconds."""
    return mix(*((index * gap, 1, sound) for index, sound in enumerate(sounds)))


def run(instrument, notes, gap, seconds):
    """Plays notes such as "D5 A5" one every `gap` seconds, each `seconds` long."""
    return in_turn([instrument(note, seconds) for note in notes.split()], gap)


def fit(sound, seconds):
    """Cuts a sound, or pads it with silence, to an exact length."""
    fitted = np.zeros((samples(seconds), *sound.shape[1:]))
    fitted[:len(sound)] = sound[:len(fitted)]
    return fitted


def reverb(sound, seconds, wet, seed=0):
    """Puts a mono sound in a room whose tail lasts `seconds`."""
    response = band_pass(struck(noise(seconds, seed), attack=0.015), 180, 4500)
    response /= np.linalg.norm(response)
    return mix((0, 1, sound), (0.012, wet, signal.fftconvolve(sound, response)))
