"""The wording of a message, and the rules that it obeys in every language."""

import re
from dataclasses import dataclass

from .names import CHATS, PLAYER
from .script import Branch, Line

PART_SEPARATOR = "\n---\n"
NOTICE = "GROUP:"
MEDIA_TAGS = ("PHOTO:", "VIDEO:", "FILE:", "EMPTY:")
PASS = "PASS"
MAX_ANSWER_LENGTH = 80  # four lines of the answer area
PLACEHOLDER = re.compile(r"@[^@]*@")
FORBIDDEN = re.compile(r"--|  |[{}\t]|%\w+%")


@dataclass
class Text:
    branch: Branch
    line: Line
    speaker: str
    parts: list

    @property
    def key(self):
        return f"{CHATS[self.branch.chat].key_prefix}{self.line.id}"


def split_parts(written):
    return [part.strip() for part in written.split("|")]


def is_wording(text):
    """False for pictures, files, pauses and pass-throughs, which are the same in every language."""
    return text != PASS and not text.startswith(MEDIA_TAGS)


def wording_problems(text, parts):
    """What is wrong with `parts` as the wording of `text`."""
    if len(parts) != len(text.parts):
        yield f"has {len(parts)} parts, needs {len(text.parts)}"
        return
    if text.speaker == PLAYER and len(parts) > 1:
        yield "an answer has one part only"
    if text.speaker == PLAYER and len(parts[0]) > MAX_ANSWER_LENGTH:
        yield f"the answer has {len(parts[0])} characters, at most {MAX_ANSWER_LENGTH} fit"
    for part, english in zip(parts, text.parts):
        yield from _part_problems(part, english)


def _part_problems(part, english):
    words = part.removeprefix(NOTICE)
    if not words:
        yield "a part is empty"
    if part.startswith(NOTICE) != english.startswith(NOTICE):
        yield f"{NOTICE} must start the same parts as in English"
    if words == PASS or any(tag in words for tag in (NOTICE, *MEDIA_TAGS)):
        yield "a tag stands among the words"
    if PLACEHOLDER.findall(part) != PLACEHOLDER.findall(english):
        yield "the placeholders differ from the English"
    if part.startswith("@"):
        yield "a part cannot start with @"
    if forbidden := FORBIDDEN.search(part):
        yield f"{forbidden[0]!r} is not allowed"
