"""The translators' form of the story: one line per text, `key part | part`."""

import re
from itertools import groupby

from .texts import split_parts, wording_problems

ENTRY = re.compile(r"(\S+)(?: \[\w+\])? *(.*)")


def source_listing(texts):
    """The English in the translators' form, with chats, speakers and the writer's notes as hints."""
    rows = []
    for _, group in groupby(texts, key=lambda text: text.branch.label):
        group = list(group)
        rows.append(f"# in {group[0].branch.chat}")
        for text in group:
            rows += text.line.notes
            rows.append(f"{text.key} [{text.speaker}] {' | '.join(text.parts)}")
    return "\n".join(rows)


def read_translation(folder, texts):
    """Returns (key -> parts, problems, chapters that have no file yet)."""
    wording, problems, absent = {}, [], []
    for chapter, group in groupby(texts, key=lambda text: text.branch.chapter):
        path = folder / f"{chapter}.txt"
        if path.exists():
            found = _read_chapter(path, {text.key: text for text in group}, wording)
            problems += [f"{folder.name}/{path.name}: {problem}" for problem in found]
        else:
            absent.append(chapter)
    return wording, problems, absent


def _read_chapter(path, texts_by_key, wording):
    problems = []
    for row in path.read_text(encoding="utf-8-sig").splitlines():
        row = row.strip()
        if not row or row.startswith("#"):
            continue
        key, written = ENTRY.fullmatch(row).groups()
        if key not in texts_by_key:
            problems.append(f"{key}: no such key in this chapter")
        elif key in wording:
            problems.append(f"{key}: stands twice")
        else:
            wording[key] = split_parts(written)
            problems += [f"{key}: {problem}" for problem in wording_problems(texts_by_key[key], wording[key])]
    return problems + [f"{key}: missing" for key in texts_by_key if key not in wording]
