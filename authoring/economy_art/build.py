#!/usr/bin/python3
"""Writes data/sprites/economy: the level map, the shop and the reward wheel. What the game tints is white or grey."""

import json
from pathlib import Path

import coins
import pages
import wheel

FOLDER = Path(__file__).resolve().parents[2] / "data/sprites/economy"

FOLDER_CELL = """<linearGradient id="front" gradientUnits="userSpaceOnUse" x1="0" y1="-26" x2="0" y2="42">
  <stop offset="0" stop-color="#FFFFFF"/><stop offset="1" stop-color="#E2E2E2"/>
</linearGradient>
<path d="M-54 20V-35Q-54-44-45-44H-21Q-16-44-13-40L-9-35H45Q54-35 54-26V20Z" fill="#B4B4B4"/>
<rect x="-56" y="-22" width="112" height="66" rx="10" fill="#A8A8A8"/>
<rect x="-56" y="-27" width="112" height="67" rx="10" fill="url(#front)"/>"""

ARROW_BUTTON = """<radialGradient id="shadow" gradientUnits="userSpaceOnUse" cx="0" cy="3" r="45">
  <stop offset="0.7" stop-color="#2A3148" stop-opacity="0.35"/><stop offset="1" stop-color="#2A3148" stop-opacity="0"/>
</radialGradient>
<circle cy="3" r="45" fill="url(#shadow)"/>
<circle r="37" fill="#FFFFFF" stroke="#E3E5EC" stroke-width="1"/>"""

PRICE_TAG = """<path fill="#FFFFFF" fill-rule="evenodd"
  d="M-140-29H-32Q-27-29-23-25L-3-5Q1 0-3 5L-23 25Q-27 29-32 29H-140Q-150 29-150 19V-19Q-150-29-140-29Z
     M-26 0a5.5 5.5 0 1 0 11 0a5.5 5.5 0 1 0-11 0Z"/>"""

CAMERA = """<path fill="#FFFFFF" fill-rule="evenodd"
  d="M11-27H67Q78-27 78-16V16Q78 27 67 27H11Q0 27 0 16V-16Q0-27 11-27Z
     M33 0a19 19 0 1 0 38 0a19 19 0 1 0-38 0Z M16-9H20V-2H27V2H20V9H16V2H9V-2H16Z"/>
<path d="M85-6L99-16V16L85 6Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>
<path d="M58.5-5A8 8 0 1 0 58.5 5M52.5-12V12" fill="none" stroke="#FFFFFF" stroke-width="3.4" stroke-linecap="round"/>"""

ENDLESS_LIFE = """<linearGradient id="red" gradientUnits="userSpaceOnUse" x1="-24" y1="-51" x2="16" y2="52">
  <stop offset="0" stop-color="#FF7B78"/><stop offset="1" stop-color="#DD3B50"/>
</linearGradient>
<path fill="url(#red)" d="M0 52C-4 52-56 20-56-19C-56-38-42-51-26-51C-15-51-6-45 0-35C6-45 15-51 26-51C42-51 56-38 56-19C56 20 4 52 0 52Z"/>
<path d="M0-6C-10-22-31-22-31-6S-10 10 0-6S31-22 31-6S10 10 0-6Z" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>"""


def chevron(direction):
    return (
        f'<path transform="scale({direction} 1)" d="M-4-13L9 0L-4 13" fill="none" stroke="#FFFFFF" stroke-width="4.5" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


# Name, size, origin (None for the centre) and frames, which are drawn around the origin.
SPRITES = [
    ("s_ui_coin_packs", (128, 128), None, coins.packs()),
    ("s_ui_game_arrow", (36, 36), None, [chevron(1), chevron(-1)]),
    ("s_ui_game_button", (96, 96), None, [ARROW_BUTTON]),
    ("s_ui_game_camera_coins_for_ads", (104, 60), (0, 30), [CAMERA]),
    ("s_ui_game_level", (112, 88), None, [FOLDER_CELL]),
    ("s_ui_game_level_group_bg", pages.SIZE, None, pages.frames()),
    ("s_ui_game_special_offer", (150, 60), (150, 30), [PRICE_TAG]),
    ("s_ui_life_endless", (128, 128), None, [ENDLESS_LIFE]),
    ("s_ui_reward_branch", (224, 220), (0, 110), wheel.sectors()),
    ("s_ui_reward_spin", (184, 116), None, wheel.spin_buttons()),
    ("s_ui_reward_two_coins", (128, 128), None, [coins.two_coins()]),
    ("s_ui_reward_wheel", (608, 500), None, [wheel.body()]),
]


def document(size, origin, body):
    width, height = size
    x, y = origin or (width / 2, height / 2)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
        f'<g transform="translate({x:g} {y:g})">\n{body}\n</g>\n</svg>\n'
    )


def manifest_line(name, size, origin, frames):
    entry = {"size": size}
    if origin:
        entry["origin"] = origin
    if len(frames) > 1:
        entry["frames"] = len(frames)
    return f'  "{name}": {json.dumps(entry)}'


def main():
    FOLDER.mkdir(exist_ok=True)
    for name, size, origin, frames in SPRITES:
        for index, body in enumerate(frames):
            suffix = f"_{index}" if len(frames) > 1 else ""
            (FOLDER / f"{name}{suffix}.svg").write_text(document(size, origin, body))
    lines = ",\n".join(manifest_line(*sprite) for sprite in SPRITES)
    (FOLDER / "manifest.json").write_text(f"{{\n{lines}\n}}\n")


if __name__ == "__main__":
    main()
