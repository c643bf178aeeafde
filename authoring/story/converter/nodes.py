"""What one line of the script means: the keys of its plot node."""

import re
from enum import IntEnum

from .names import ACTORS, CHATS, PLAYER, tab_id
from .texts import PART_SEPARATOR, split_parts


class NodeType(IntEnum):
    MESSAGE = 0
    PLOT_KEY_CHECKER = 1
    PLOT_KEY_SETTER = 2
    TOPIC_START = 3
    REPUTATION_CHECKER = 4
    REPUTATION_SETTER = 5
    PLOT_BLOCKER_STARS = 6
    LEVEL_LIST_UNLOCK = 7
    INCOMING_CALL = 8
    PLOT_BLOCKER_LIST_COMPLETE = 9
    DELAY = 10
    TIME_DELAY = 11
    END_GAME = 12
    CALL_PLAYER = 13


SPEECH = re.compile(r"(\w+): (.+)")
ANSWER = re.compile(r"> (?P<text>.+?)(?: \{(?P<change>[+-])\})?(?: \{needs (?P<who>\w+) > (?P<above>-?\d)\})?")
JUMP = re.compile(r"go (\w+)")
NAME = "(" + "|".join(ACTORS) + ")"

# pattern, node type, the node's keys made from the pattern's groups
COMMANDS = (
    (r"if (\w+)", NodeType.PLOT_KEY_CHECKER, lambda key: {"key_name": key}),
    (r"(set|clear) (\w+)", NodeType.PLOT_KEY_SETTER, lambda verb, key: {"key_name": key, "is_true": verb == "set"}),
    (
        rf"if {NAME} ([<>]) (-?\d)",
        NodeType.REPUTATION_CHECKER,
        lambda who, sign, n: {"actor_name": ACTORS[who], "relationship_value": int(n), "is_more_than": sign == ">"},
    ),
    (
        rf"reputation {NAME} (-?\d)",
        NodeType.REPUTATION_SETTER,
        lambda who, n: {"actor_name": ACTORS[who], "relationship_value": int(n)},
    ),
    (r"stars (\d+)", NodeType.PLOT_BLOCKER_STARS, lambda n: {"stars_count": int(n)}),
    (r"unlock (\d+)", NodeType.LEVEL_LIST_UNLOCK, lambda n: {"list_number": int(n)}),
    (r"ring (\w+)", NodeType.INCOMING_CALL, lambda name: {"call_name": name}),
    (r"complete", NodeType.PLOT_BLOCKER_LIST_COMPLETE, dict),
    (r"pause (\d+)", NodeType.DELAY, lambda seconds: {"delay_value": int(seconds)}),
    (r"wait (\d+)", NodeType.TIME_DELAY, lambda seconds: {"time_delay_value": int(seconds)}),
    (r"end", NodeType.END_GAME, dict),
    (r"dial (\d+)", NodeType.CALL_PLAYER, lambda number: {"call_number": number}),
)


def make_node(line, chat, branches_by_label):
    """The node of a line that stands in the named chat."""
    node_type, keys = _read(line, CHATS[chat], branches_by_label)
    return {"id": line.id, "type_of_node": int(node_type), "short_name": "", **keys}


def speaker_of(line):
    return PLAYER if ANSWER.fullmatch(line.source) else SPEECH.fullmatch(line.source)[1]


def _read(line, chat, branches_by_label):
    if answer := ANSWER.fullmatch(line.source):
        return NodeType.MESSAGE, _answer(line, chat, answer)
    if speech := SPEECH.fullmatch(line.source):
        return NodeType.MESSAGE, _message(line, chat, *speech.groups())
    if jump := JUMP.fullmatch(line.source):
        target = branches_by_label.get(jump[1])
        if not target:
            raise line.error(f"no branch is called {jump[1]}")
        return NodeType.TOPIC_START, {"topic_start": {"tab_id": tab_id(target.chat), "name": target.short_name}}
    for pattern, node_type, make_keys in COMMANDS:
        if command := re.fullmatch(pattern, line.source):
            return node_type, make_keys(*command.groups())
    raise line.error(f"cannot understand: {line.source}")


def _message(line, chat, speaker, text):
    if speaker not in chat.members and (speaker != PLAYER or chat.is_wiretap):
        raise line.error(f"{speaker} cannot write in {chat.tab}")
    return {"actor_name": ACTORS[speaker], "text": PART_SEPARATOR.join(split_parts(text)), "relationships_action": 0}


def _answer(line, chat, answer):
    keys = _message(line, chat, PLAYER, answer["text"])
    keys["relationships_action"] = {"+": 1, "-": -1, None: 0}[answer["change"]]
    if answer["who"]:
        if answer["who"] not in ACTORS:
            raise line.error(f"nobody is called {answer['who']}")
        keys["is_locked_by_reputation"] = True
        keys["reputation_locker_actor_name"] = ACTORS[answer["who"]]
        keys["reputation_locker_value"] = int(answer["above"])
    return keys
