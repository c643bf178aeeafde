"""Makes the level file of one variant."""

import json
import re

from .cells import COLOURS, Type, cell_of, entries_in
from .source import DesignError

FIXED_SIGNS = {"o": "dot", ".": "hole"} | {colour: colour for colour in COLOURS}
SETTINGS = {"colours", "goals", "piles", "luck"}

GOALS = {colour: colour for colour in COLOURS} | {
    "ice": Type.ICE,
    "links": Type.LINK,
    "star": Type.STAR,
    "stone": Type.STONE,
    "charge": Type.CHARGE_BOMB,
    "pests": Type.PEST,
    "prints": Type.PRINT,
    "letters": Type.LETTER,
    "locks": Type.LOCK,
}
PILES = {
    "chameleon": "rnd_per_turn",
    "bomb": Type.BOMB,
    "star": Type.STAR,
    "fire": Type.FIRE,
    "stone": Type.STONE,
    "blackfire": Type.BLACK_FIRE,
    "bug": Type.BUG,
    "key": Type.KEY,
}
# How readily a new dot matches its neighbours, and how readily after a loop.
RATIOS = ("link_ratio", "square_ratio", "reduced_link_ratio", "reduced_square_ratio")
LUCK = {"kind": (0.65, 0.7, 0.35, 0.4), "fair": (0.55, 0.6, 0.3, 0.35)}
FULL_BAG = 9
UNUSED_COLUMN = -1


def compact(value):
    return json.dumps(value, separators=(",", ":"), sort_keys=True)


def board_of(rows, settings):
    """Returns (column, row) -> cell, column by column."""
    signs = {sign for row in rows for sign in row}
    legend = FIXED_SIGNS | {name: value for name, value in settings.items() if name not in SETTINGS}
    for name in (signs ^ legend.keys()) - FIXED_SIGNS.keys():
        raise DesignError(f"'{name}' must be both on the board and among the settings")
    return {(x, y): cell_of(legend[row[x]]) for x in range(len(rows[0])) for y, row in enumerate(rows)}


def count_groups(places):
    left, groups = set(places), 0
    while left:
        groups += 1
        reached = [left.pop()]
        for x, y in reached:
            neighbours = left & {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)}
            left -= neighbours
            reached += neighbours
    return groups


def count_on_board(board, kind):
    places = [place for place, cell in board.items() for entry in entries_in(cell) if entry["t"] == kind]
    return count_groups(places) if kind == Type.LINK else len(places)


def goals_of(text, board):
    """'r30,ice' is 30 red dots and all the ice."""
    goals = {}
    for word in text.split(","):
        found = re.fullmatch(r"([a-z]+)(\d*)", word)
        if not found or found[1] not in GOALS:
            raise DesignError(f"'{word}' is no goal")
        kind = GOALS[found[1]]
        goals[str(kind)] = int(found[2]) if found[2] else count_on_board(board, kind)
        if not goals[str(kind)]:
            raise DesignError(f"the goal '{word}' comes to nothing")
    return goals


def piles_of(text):
    """'star3@30' keeps up to 3 goal dots on the board, 30 % of them a refill. Returns key -> (size, percent)."""
    piles = {}
    for word in text.split(",") if text != "none" else []:
        found = re.fullmatch(r"([a-z]+)(\d+)@(\d+)", word)
        if not found or found[1] not in PILES:
            raise DesignError(f"'{word}' is no pile")
        piles[str(PILES[found[1]])] = (int(found[2]), int(found[3]))
    return piles


def ratios_of(luck):
    if luck not in LUCK:
        raise DesignError(f"luck is {' or '.join(LUCK)}, not '{luck}'")
    return {name: [value, 0] for name, value in zip(RATIOS, LUCK[luck])}


def level_text(rows, settings, turns):
    if not re.fullmatch(f"[{COLOURS}]+", settings.get("colours", "")) or "goals" not in settings:
        raise DesignError("a variant needs colours and goals")
    board = board_of(rows, settings)
    piles = piles_of(settings.get("piles", "none"))
    ratios = ratios_of(settings.get("luck", "fair"))
    return compact(
        {
            "version": "1",
            "level_w": len(rows[0]),
            "level_h": len(rows),
            "level": [compact(cell) for cell in board.values()],
            "goals": {"max_turns": turns} | goals_of(settings["goals"], board) | ratios,
            "flex_ratio_settings": [0, UNUSED_COLUMN],
            "chance": {colour: [FULL_BAG, 0] for colour in COLOURS},
            "enable": {colour: int(colour in settings["colours"]) for colour in COLOURS} | dict.fromkeys(piles, 1),
            "pile": {key: size for key, (size, _) in piles.items()},
            "additional": {key: percent for key, (_, percent) in piles.items()},
        }
    )


def level_files(designs, turns):
    """Returns file name -> contents."""
    files = {}
    for design in designs:
        for variant, settings in enumerate(design.variants, 1):
            name = f"{design.number}.{variant}"
            try:
                if (design.number, variant) not in turns:
                    raise DesignError("turns.txt has no budget for it")
                files[f"quendrel_{name}.save"] = level_text(design.rows, settings, turns[design.number, variant])
            except DesignError as error:
                raise DesignError(f"{design.place}: level {name}: {error}") from None
    return files
