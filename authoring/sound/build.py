#!/usr/bin/python3
"""Rebuilds data/sounds, then decodes and measures every file. Fails when one is silent, clipped or out of level."""

import argparse
import io
import subprocess
import sys
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np
from scipy.io import wavfile

import calls
import credits_music
import interface
import intro_music
import levels
import phone
import puzzle
from synth import RATE, from_decibels

OUTPUT = Path(__file__).resolve().parents[2] / "data" / "sounds"
FULL_SCALE = 32767
PEAK_CEILING = -1.0
LOUDNESS_TOLERANCE = 1.0
SIZE_BUDGET = 6_000_000


class Group(NamedTuple):
    """Sounds that are matched in loudness."""
    recipes: dict
    loudness: float
    meter: Callable = levels.loudest_moment
    quality: int = 5


def groups():
    music = {"snd_intro_light": intro_music.render, "snd_credits": credits_music.render}
    return (Group(puzzle.EFFECTS | interface.EFFECTS | phone.EFFECTS, -18),
            Group(puzzle.FREQUENT | interface.FREQUENT | phone.TONES, -22),
            Group(interface.BACKGROUND, -28),
            Group(calls.recordings(), -18, levels.sustained_loudness, quality=0),
            Group(music, -18, levels.sustained_loudness, quality=4))


def encode(sound, path, quality):
    wave = io.BytesIO()
    wavfile.write(wave, RATE, np.round(sound.clip(-1, 1) * FULL_SCALE).astype(np.int16))
    # The stream's serial number is random unless given.
    subprocess.run(["oggenc", "--quiet", "--serial", "1", "--quality", str(quality), "--output", path, "-"],
                   input=wave.getvalue(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, channels) / FULL_SCALE


def build(name, group):
    """Writes one sound, prints its measurements, and returns its faults."""
    path = OUTPUT / f"{name}.ogg"
    sound = group.recipes[name]()
    encode(sound * from_decibels(group.loudness - group.meter(sound)), path, group.quality)

    heard = decode(path, channels=sound.size // len(sound))
    loudness, peak = group.meter(heard), levels.peak(heard)
    print(f"{name:32} {len(heard) / RATE:7.2f} s {loudness:6.1f} LUFS   peak {peak:5.1f} dB")
    faults = []
    if abs(loudness - group.loudness) > LOUDNESS_TOLERANCE:
        faults.append(f"{name} is at {loudness:.1f} LUFS instead of {group.loudness}")
    if peak > PEAK_CEILING:
        faults.append(f"{name} peaks at {peak:.1f} dB, above {PEAK_CEILING}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefix", nargs="?", default="", help="build only the sounds whose names start like this")
    prefix = parser.parse_args().prefix
    catalogue = {name: group for group in groups() for name in group.recipes}
    chosen = [name for name in catalogue if name.startswith(prefix)]
    if not chosen:
        parser.error(f'no sound starts with "{prefix}"')

    OUTPUT.mkdir(parents=True, exist_ok=True)
    faults = [fault for name in chosen for fault in build(name, catalogue[name])]
    files = sorted(OUTPUT.glob("*.ogg"))
    faults += [f"{file.name} has no recipe" for file in files if file.stem not in catalogue]
    size = sum(file.stat().st_size for file in files)
    print(f"{len(files)} sounds, {size / 1e6:.2f} MB")
    if size > SIZE_BUDGET:
        faults.append(f"the sounds take more than {SIZE_BUDGET / 1e6:.0f} MB")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
