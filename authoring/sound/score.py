"""A score on which notes are placed by bar and beat, and its mixdown to stereo."""

from functools import cache
from typing import NamedTuple

import numpy as np

from synth import fade, fit, high_pass, mix, reverb

BEATS_PER_BAR = 4
REST = "-"
HALL_SECONDS = 2.6
HALL_WET = 0.4
TIMING_SLACK = 0.012  # Players are never exactly on the beat, nor equally loud twice.
TOUCH_SLACK = 0.12


class Harmony(NamedTuple):
    root: str
    fifth: str
    voicing: str


CHORDS = {
    "Dm9": Harmony("D2", "A2", "F3 A3 C4 E4"),
    "Dm69": Harmony("D2", "A1", "F3 A3 B3 E4"),
    "Dm/C": Harmony("C2", "A1", "F3 A3 D4 E4"),
    "Bbmaj7": Harmony("Bb1", "F2", "F3 A3 Bb3 D4"),
    "Gm9": Harmony("G1", "D2", "F3 A3 Bb3 D4"),
    "Em7b5": Harmony("E2", "Bb1", "G3 Bb3 D4 E4"),
    "A7b9": Harmony("A1", "E2", "G3 Bb3 C#4 E4"),
    "C9": Harmony("C2", "G2", "E3 G3 Bb3 D4"),
    "Fmaj9": Harmony("F2", "C2", "E3 G3 A3 C4"),
    "Ebmaj7": Harmony("Eb2", "Bb1", "G3 Bb3 D4 F4"),
}


class Player(NamedTuple):
    instrument: object
    gain: float
    pan: float = 0.0  # -1 is left, 1 is right.


@cache
def _note(instrument, note, seconds):
    return instrument(note, seconds)


class Score:
    def __init__(self, bar_seconds, first_bar_at=0.0):
        self._beat_seconds = bar_seconds / BEATS_PER_BAR
        self._first_bar_at = first_bar_at
        self._layers = []
        self._chance = np.random.default_rng(0)

    def hit(self, sound, bar, beat, gain, pan=0.0):
        start = self._first_bar_at + (bar * BEATS_PER_BAR + beat) * self._beat_seconds
        start = max(0, start + self._chance.uniform(0, TIMING_SLACK))
        gain *= 1 + self._chance.uniform(-TOUCH_SLACK, TOUCH_SLACK)
        self._layers.append((start, gain, pan, sound))

    def play(self, player, notes, bar, beat, beats, roll=0.0):
        """One note or a chord, whose notes come `roll` beats apart."""
        for index, note in enumerate(notes.split()):
            sound = _note(player.instrument, note, beats * self._beat_seconds)
            self.hit(sound, bar, beat + index * roll, player.gain, player.pan)

    def melody(self, player, bars, first_bar):
        """Each bar is a text of note:beats, such as "-:1 A4:1 E5:2"."""
        for bar, text in enumerate(bars, first_bar):
            beat = 0.0
            for note, beats in (word.split(":") for word in text.split()):
                if note != REST:
                    self.play(player, note, bar, beat, float(beats))
                beat += float(beats)
            if abs(beat - BEATS_PER_BAR) > 0.01:
                raise ValueError(f'the bar "{text}" has {beat} beats')

    def mixdown(self, seconds, fade_out):
        channels = [self._channel(side, seed) for seed, side in enumerate((-1, 1))]
        return fade(fit(np.column_stack(channels), seconds), 0.02, fade_out)

    def _channel(self, side, seed):
        dry = mix(*((start, gain * np.sqrt((1 + side * pan) / 2), sound) for start, gain, pan, sound in self._layers))
        return high_pass(reverb(dry, HALL_SECONDS, HALL_WET, seed), 35)
