"""Reads the designs in groups/ and the turn budgets in turns.txt."""

import re
from dataclasses import dataclass, field

VARIANT_COUNT = 3


class DesignError(Exception):
    pass


@dataclass
class Design:
    number: int
    place: str
    name: str = ""
    rows: list = field(default_factory=list)
    # For each variant, its own settings on top of those of the variant before it.
    variants: list = field(default_factory=list)

    def add_row(self, line):
        self.rows.append(line.split())
        if len(self.rows[-1]) != len(self.rows[0]):
            raise DesignError("the row is not as long as the first")

    def add_variant(self, number, words):
        if number != len(self.variants) + 1:
            raise DesignError(f"variant {len(self.variants) + 1} must come next")
        if not all(word.count("=") == 1 for word in words):
            raise DesignError("a setting has the form name=value")
        inherited = self.variants[-1] if self.variants else {}
        self.variants.append(inherited | dict(word.split("=") for word in words))


def read_line(designs, line, place):
    if heading := re.match(r"level (\d+) ", line):
        if int(heading[1]) != len(designs) + 1:
            raise DesignError(f"level {len(designs) + 1} must come next")
        designs.append(Design(int(heading[1]), place, line[heading.end() :].strip()))
    elif not designs:
        raise DesignError("a level's heading must come first")
    elif line.startswith(" "):
        designs[-1].add_row(line)
    elif variant := re.match(r"(\d): (.*)", line):
        designs[-1].add_variant(int(variant[1]), variant[2].split())
    elif designs[-1].rows:
        raise DesignError("only variants may follow the board")


def read_designs(folder):
    designs = []
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            place = f"{path.name}:{number}"
            try:
                if line.strip():
                    read_line(designs, line, place)
            except DesignError as error:
                raise DesignError(f"{place}: {error}") from None
    for design in designs:
        if not design.rows or len(design.variants) != VARIANT_COUNT:
            raise DesignError(f"{design.place}: a level needs a board and {VARIANT_COUNT} variants")
    return designs


def read_turns(path):
    """Returns (level, variant) -> turns."""
    turns = {}
    for line in path.read_text().splitlines():
        if line.startswith("#"):
            continue
        if not re.fullmatch(r"\d+:( +\d+){%d}" % VARIANT_COUNT, line.strip()):
            raise DesignError(f"{path.name}: cannot read '{line}'")
        level, *budgets = map(int, re.findall(r"\d+", line))
        turns |= {(level, variant): budget for variant, budget in enumerate(budgets, 1)}
    return turns


def write_turns(path, turns):
    lines = ["# level: the turns of its three variants. Written by tune.py."]
    for level in sorted({level for level, _ in turns}):
        budgets = (f"{turns[level, variant]:3}" for variant in range(1, VARIANT_COUNT + 1))
        lines.append(f"{level:2}:{''.join(budgets)}")
    path.write_text("\n".join(lines) + "\n")
