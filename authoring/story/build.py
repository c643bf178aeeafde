#!/usr/bin/python3
"""Builds data/plot/ and data/content/story_text/ from the script and its translations."""

import argparse
import sys
from pathlib import Path

from converter.graph import build_story
from converter.names import TRANSLATED_LANGUAGES
from converter.output import plot_files, table_file
from converter.script import ScriptError, number_new_lines, read_script, write_numbers
from converter.texts import wording_problems
from converter.translations import read_translation, source_listing

HERE = Path(__file__).resolve().parent
DATA = HERE.parents[1] / "data"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing; fail if data/ is out of date")
    parser.add_argument("--language", choices=TRANSLATED_LANGUAGES, help="this language's table only")
    parser.add_argument("--source", metavar="CHAPTER", type=int, nargs="+", help="print the English for translating")
    return parser.parse_args()


def load_story(may_number):
    branches = read_script(HERE / "chapters")
    new_lines = number_new_lines(branches)
    if new_lines and not may_number:
        raise new_lines[0].error("the line has no id yet: run build.py without options")
    story = build_story(branches)
    for text in story.texts:
        for problem in wording_problems(text, text.parts):
            raise text.line.error(problem)
    write_numbers(new_lines)
    return story


def print_source(story, chapters):
    for chapter in (f"{number:02}" for number in chapters):
        texts = [text for text in story.texts if text.branch.chapter == chapter]
        if not texts:
            raise ScriptError(f"there is no chapter {chapter}")
        print(f"### {chapter}.txt\n{source_listing(texts)}")


def make_files(story, only_language):
    """Returns (path under data/ -> contents, problems)."""
    files, problems = {}, []
    if not only_language:
        files |= plot_files(story)
        files |= table_file("en", story.texts, {text.key: text.parts for text in story.texts})
    for language in [only_language] if only_language else TRANSLATED_LANGUAGES:
        wording, found, absent = read_translation(HERE / "translations" / language, story.texts)
        problems += found
        if absent:
            print(f"{language}: not translated yet: {' '.join(absent)}")
        if wording:
            files |= table_file(language, story.texts, wording)
    return files, problems


def is_current(name, contents):
    return (DATA / name).exists() and (DATA / name).read_bytes() == contents.encode()


def run(arguments):
    """Returns the problems found."""
    story = load_story(may_number=not (arguments.check or arguments.source or arguments.language))
    if arguments.source:
        print_source(story, arguments.source)
        return []
    files, problems = make_files(story, arguments.language)
    if problems:
        return problems
    stale = [name for name, contents in files.items() if not is_current(name, contents)]
    if arguments.check:
        return [f"data/{name} does not match the script: run authoring/story/build.py" for name in stale]
    for name in stale:
        (DATA / name).parent.mkdir(parents=True, exist_ok=True)
        (DATA / name).write_bytes(files[name].encode())
    return []


if __name__ == "__main__":
    try:
        sys.exit("\n".join(run(parse_arguments())) or 0)
    except ScriptError as error:
        sys.exit(str(error))
