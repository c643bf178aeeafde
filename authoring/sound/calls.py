"""Call recordings: the story's lines, spoken by espeak-ng and sent down a telephone line."""

import json
import re
import subprocess
import tempfile
from functools import partial
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from foley import click
from synth import RATE, band_pass, fade, mix, noise, reverb, sine, to_unit_peak

SCRIPT = Path(__file__).resolve().parent.parent / "story" / "calls.json"
VOICES = {
    "male": ("-v", "en-us+m3", "-p", "32", "-s", "150"),
    "female": ("-v", "en-us+f3", "-p", "52", "-s", "155"),
}
# Callers who must not sound like the plain voices above, by call and voice.
CAST = {
    ("call_threat", "male"): ("-v", "en-us+m1", "-p", "8", "-s", "122"),
    ("call_lind", "male"): ("-v", "en-gb-x-rp+m2", "-p", "35", "-s", "135"),
    ("call_bella", "female"): ("-v", "en-us+whisperf", "-s", "150"),
    ("call_alison", "female"): ("-v", "en-gb+f2", "-p", "64", "-s", "172"),
}
LINE_BAND = (300, 3400)
FIRST_WORD_AT = 0.6
PAUSE = 0.35
HISS = 0.006
HUM = 0.002


def speak(call, line):
    voice = CAST.get((call, line["voice"]), VOICES[line["voice"]])
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        subprocess.run(["espeak-ng", *voice, "-w", file.name, "--stdin"],
                       input=line["text"].encode(), check=True)
        rate, speech = wavfile.read(file.name)
    return to_unit_peak(signal.resample_poly(speech.astype(float), RATE, rate))


def through_telephone(sound):
    """A small room, an overdriven microphone, the line's narrow band and its noise."""
    voice = np.tanh(1.8 * to_unit_peak(band_pass(reverb(sound, 0.18, 0.15), *LINE_BAND)))
    seconds = len(voice) / RATE
    line = voice + HISS * noise(seconds) + HUM * sine(360, seconds)
    return fade(band_pass(line, *LINE_BAND, order=4), 0.01, 0.1)


def record(call, lines):
    layers = [(0.05, 0.3, click(1100, 0.05))]
    start = FIRST_WORD_AT
    for line in lines:
        speech = speak(call, line)
        layers.append((start, 1, speech))
        start += len(speech) / RATE + PAUSE
    layers.append((start, 0.3, click(900, 0.05)))
    return through_telephone(mix(*layers))


def check(name, lines):
    if not re.fullmatch(r"\w+", name):
        raise SystemExit(f'{SCRIPT}: "{name}" cannot name a sound file')
    if not lines or any(line.get("voice") not in VOICES or not line.get("text") for line in lines):
        raise SystemExit(f'{SCRIPT}: "{name}" needs lines, each with a text and a voice ({" or ".join(VOICES)})')


def recordings():
    try:
        script = json.loads(SCRIPT.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise SystemExit(f"{SCRIPT}: {error}") from error
    for name, lines in script.items():
        check(name, lines)
    return {f"snd_{name}": partial(record, name, lines) for name, lines in script.items()}
