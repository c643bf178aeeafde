"""Reads chapter files into branches of nested lines, and numbers new lines."""

import re
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

from .names import CHATS

INDENT = 4
ELSE = "else"
DAY = re.compile(r"day (\d+)")
HEADING = re.compile(r"== (\w+) in (\w+)")
LINE = re.compile(r"( *)(?:(\d+) )?(\S.*)")


class ScriptError(Exception):
    """A fault in the script, with the place where it stands."""


@dataclass
class Line:
    path: Path
    row: int
    id: int | None
    source: str
    notes: list  # the comments above it, passed on to translators
    body: list = field(default_factory=list)

    def error(self, problem):
        return ScriptError(f"{self.path.name}:{self.row}: {problem}")


@dataclass
class Branch:
    chapter: str
    label: str
    chat: str
    short_name: str
    lines: list = field(default_factory=list)


def read_script(folder):
    """The branches of every chapter, in reading order."""
    reader = _Reader()
    for path in sorted(folder.glob("*.txt")):
        for row, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            reader.read(path, row, text.rstrip())
    return reader.branches


class _Reader:
    def __init__(self):
        self.branches = []
        self.day = 0
        self.branches_per_day = defaultdict(int)
        self.open_bodies = []  # the list that takes the next line, for each depth
        self.notes = []

    def read(self, path, row, text):
        if not text:
            return
        if text.lstrip().startswith("#"):
            self.notes.append(text.strip())
        elif day := DAY.fullmatch(text):
            self.day = int(day[1])
        elif heading := HEADING.fullmatch(text):
            self._start_branch(path, row, *heading.groups())
        else:
            self._add_line(path, row, text)

    def _start_branch(self, path, row, label, chat):
        if chat not in CHATS:
            raise ScriptError(f"{path.name}:{row}: no chat is called {chat}")
        if any(branch.label == label for branch in self.branches):
            raise ScriptError(f"{path.name}:{row}: the label {label} is taken")
        self.branches_per_day[self.day] += 1
        branch = Branch(path.stem, label, chat, f"{self.day}-{self.branches_per_day[self.day]}")
        self.branches.append(branch)
        self.open_bodies = [branch.lines]

    def _add_line(self, path, row, text):
        match = LINE.fullmatch(text)
        if not match:
            raise ScriptError(f"{path.name}:{row}: indent with spaces")
        line = Line(path, row, int(match[2]) if match[2] else None, match[3], self.notes)
        self.notes = []
        depth, stray_spaces = divmod(len(match[1]), INDENT)
        if stray_spaces or depth >= len(self.open_bodies):
            raise line.error("the line is badly indented, or stands outside a branch")
        self.open_bodies[depth].append(line)
        self.open_bodies[depth + 1 :] = [line.body]


def _node_lines(lines):
    for line in lines:
        if line.source != ELSE:
            yield line
        yield from _node_lines(line.body)


def number_new_lines(branches):
    """Gives each unnumbered line the next free id of its chat. Returns those lines."""
    numbered = []
    for name, chat in CHATS.items():
        lines = [line for branch in branches if branch.chat == name for line in _node_lines(branch.lines)]
        last = max((line.id for line in lines if line.id and line.id not in chat.fixed_ids), default=0)
        for line in (line for line in lines if line.id is None):
            last += 1
            while last in chat.fixed_ids:
                last += 1
            line.id = last
            numbered.append(line)
    return numbered


def write_numbers(lines):
    """Writes ids into the chapter files, where they stay: saves and translations refer to them."""
    for path in {line.path for line in lines}:
        rows = path.read_text(encoding="utf-8").splitlines()
        for line in (line for line in lines if line.path == path):
            indent = LINE.fullmatch(rows[line.row - 1])[1]
            rows[line.row - 1] = f"{indent}{line.id} {line.source}"
        path.write_text("\n".join(rows) + "\n", encoding="utf-8")
