"""The words for pieces and specials, and the cells that they describe."""

import re
from enum import IntEnum

from .source import DesignError

COLOURS = "rgbyp"


class Type(IntEnum):
    """The codes of level files."""

    DOT = 1
    HOLE = 2
    ICE = 4
    PORTAL = 5
    BOMB = 6
    ARMOUR = 7
    LINK = 8
    STAR = 9
    BLOCK = 10
    TURN_BLOCK = 11
    FIRE = 12
    CHAIN = 13
    STONE = 14
    BOX = 15
    DEAD_PIXEL = 16
    TWIN = 17
    BLACK_FIRE = 18
    CHARGE_BOMB = 19
    SPAWNER = 20
    BLACK_SPAWNER = 21
    PEST = 22
    POWDER = 23
    GATE = 24
    FLASK = 25
    PRINT = 26
    BIN = 27
    LETTER = 28
    BUG = 29
    LOCK = 30
    KEY = 31


SPECIALS = {Type.ICE, Type.PORTAL, Type.CHAIN, Type.DEAD_PIXEL, Type.POWDER, Type.GATE, Type.LOCK}
RANDOM_DOT = {"t": Type.DOT, "c": "rnd"}

# In a word, <c> and <c2> stand for a colour letter and any other <member> for a number.
WORDS = {
    "dot": RANDOM_DOT,
    "<c>": {"t": Type.DOT},
    "chameleon": {"t": Type.DOT, "c": "rnd_per_turn"},
    "hole": {"t": Type.HOLE},
    "stone<h>": {"t": Type.STONE},
    "block<h>": {"t": Type.BLOCK, "c": "any"},
    "block<h>:<c>": {"t": Type.BLOCK},
    "armour<h>": {"t": Type.ARMOUR},
    "turns<trn>": {"t": Type.TURN_BLOCK},
    "twin:<c><c2>": {"t": Type.TWIN},
    "box<h>": {"t": Type.BOX},
    "bomb<h>": {"t": Type.BOMB},
    "charge<h>:<c>": {"t": Type.CHARGE_BOMB},
    "pest<h>:<c>": {"t": Type.PEST},
    "flask<n>": {"t": Type.FLASK, "h": False},
    "lastflask<n>": {"t": Type.FLASK, "h": True},
    "bin<n>": {"t": Type.BIN},
    "bug<h>:<n>": {"t": Type.BUG},
    "star": {"t": Type.STAR},
    "link": {"t": Type.LINK},
    "key:<c>": {"t": Type.KEY},
    "fire": {"t": Type.FIRE},
    "blackfire": {"t": Type.BLACK_FIRE},
    "spawner": {"t": Type.SPAWNER},
    "blackspawner": {"t": Type.BLACK_SPAWNER},
    "ice<h>": {"t": Type.ICE},
    "chain<h>": {"t": Type.CHAIN},
    "in<n>": {"t": Type.PORTAL, "p_t": True},
    "out<n>": {"t": Type.PORTAL, "p_t": False},
    "gate<n>": {"t": Type.GATE, "h": False},
    "open<n>": {"t": Type.GATE, "h": True},
    "lock": {"t": Type.LOCK},
    "powder": {"t": Type.POWDER},
    "pixel": {"t": Type.DEAD_PIXEL},
}


def member_pattern(placeholder):
    name = placeholder[1]
    return f"(?P<{name}>[{COLOURS}])" if name.startswith("c") else rf"(?P<{name}>\d+)"


PATTERNS = [(re.compile(re.sub(r"<(\w+)>", member_pattern, word)), entry) for word, entry in WORDS.items()]


def entry_of(word):
    for pattern, entry in PATTERNS:
        if found := pattern.fullmatch(word):
            return entry | {name: int(text) if text.isdigit() else text for name, text in found.groupdict().items()}
    raise DesignError(f"'{word}' is no piece")


def cell_of(description):
    """'box2+star+ice1' is a goal dot in a box, on ice. A cell for which no piece is named holds a random dot."""
    entries = [entry_of(word) for word in description.split("+")]
    pieces = [entry for entry in entries if entry["t"] not in SPECIALS] or [RANDOM_DOT]
    is_boxed = pieces[0]["t"] == Type.BOX
    if len(pieces) != (2 if is_boxed else 1):
        raise DesignError(f"'{description}' must be one piece, or a box and what it holds")
    cell = {"o": pieces[0] | {"ob": pieces[1]} if is_boxed else pieces[0]}
    if specials := {str(entry["t"]): entry for entry in entries if entry["t"] in SPECIALS}:
        cell["s"] = specials
    return cell


def entries_in(cell):
    """Its piece, what that holds, and its specials."""
    piece = cell["o"]
    return [piece, *([piece["ob"]] if "ob" in piece else []), *cell.get("s", {}).values()]
