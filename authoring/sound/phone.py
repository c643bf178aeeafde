"""The telephone: keypad, ringback, ringtone and the end of a call."""

from functools import partial

from foley import click
from instruments import chime, marimba
from synth import fade, fit, in_turn, mix, reverb, run, sine

KEYPAD = (("1", "2", "3"), ("4", "5", "6"), ("7", "8", "9"), ("star", "0", "hash"))
DTMF_ROWS = (697, 770, 852, 941)
DTMF_COLUMNS = (1209, 1336, 1477)
KEY_SECONDS = 2.0  # A held key keeps sounding; the game cuts a tap short.
RINGBACK_PERIOD = 4.0  # Four whole rings before the required call is answered.
RINGTONE_PERIOD = 3.88  # The period of the incoming call's vibration.


def line_tone(low, high, seconds):
    return fade(sine(low, seconds) + sine(high, seconds), 0.005, 0.02)


def ringback():
    return fit(mix((0.3, 1, line_tone(440, 480, 1.5))), RINGBACK_PERIOD)


def ringtone():
    tune = mix((0, 1, run(marimba, "D5 A5 F5 E5 A5 D6", 0.135, 0.45)),
               (0.945, 1, run(marimba, "C6 G5 E5 F5 A5", 0.135, 0.45)),
               (0, 0.6, run(marimba, "D4 Bb3", 0.945, 0.9)),
               (1.755, 0.7, run(chime, "D5 E6", 0.01, 1.2)))
    return fit(reverb(tune, 0.7, 0.25), RINGTONE_PERIOD)


def hang_up():
    return mix((0, 0.8, click(1200, 0.04)), (0.12, 0.5, in_turn([line_tone(480, 620, 0.16)] * 3, 0.28)))


TONES = {
    "snd_phone_ringback": ringback,
    "snd_phone_hang_up": hang_up,
    **{f"snd_phone_key_{key}": partial(line_tone, low, high, KEY_SECONDS)
       for row, low in zip(KEYPAD, DTMF_ROWS) for key, high in zip(row, DTMF_COLUMNS)},
}

EFFECTS = {"snd_phone_ringtone": ringtone}
