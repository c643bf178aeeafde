"""Links the script's lines into one dialog graph per chat."""

from dataclasses import dataclass, field

from .names import CHATS
from .nodes import NodeType, make_node, speaker_of
from .script import ELSE, ScriptError
from .texts import PART_SEPARATOR, Text, is_wording

PLAIN_SOCKET = 1
TRUE_SOCKET = 2  # the game takes this exit when a test holds
EDITOR_COLUMN_WIDTH = 400
FINAL_TYPES = (NodeType.TOPIC_START, NodeType.END_GAME)


@dataclass
class Dialog:
    nodes: dict = field(default_factory=dict)
    links: list = field(default_factory=list)


@dataclass
class Story:
    dialogs: dict = field(default_factory=lambda: {chat: Dialog() for chat in CHATS})
    texts: list = field(default_factory=list)  # everything that is translated, in reading order


def build_story(branches):
    story = Story()
    branches_by_label = {branch.label: branch for branch in branches}
    for column, branch in enumerate(branches):
        _BranchBuilder(story, branch, branches_by_label, column * EDITOR_COLUMN_WIDTH).build()
    return story


class _BranchBuilder:
    """Passes "exits" along: the (node, socket) pairs from which the next line is reached."""

    def __init__(self, story, branch, branches_by_label, editor_x):
        self.story = story
        self.branch = branch
        self.branches_by_label = branches_by_label
        self.editor_x = editor_x
        self.dialog = story.dialogs[branch.chat]

    def build(self):
        if not self.branch.lines:
            raise ScriptError(f"the branch {self.branch.label} is empty")
        self._add_block(self.branch.lines, [])
        first = self.branch.lines[0]
        start = self.dialog.nodes[first.id]
        if start["type_of_node"] != NodeType.MESSAGE:
            raise first.error("a branch must start with a message")
        start["short_name"] = self.branch.short_name

    def _add_block(self, lines, exits):
        rest = list(lines)
        while rest:
            line = rest.pop(0)
            if not exits and line is not self.branch.lines[0]:
                raise line.error("nothing leads to this line")
            if line.source.startswith(">"):
                if not rest or not rest[0].source.startswith(">"):
                    raise line.error("answers come in pairs; a lone one is written You: ...")
                exits = self._add_choice((line, rest.pop(0)), exits)
            elif line.source.startswith("if "):
                otherwise = rest.pop(0).body if rest and rest[0].source == ELSE else []
                exits = self._add_test(line, otherwise, exits)
            else:
                exits = self._add_step(line, exits)
        return exits

    def _add_choice(self, answers, exits):
        if not exits or any(node["type_of_node"] != NodeType.MESSAGE for node, _ in exits):
            raise answers[0].error("two answers must come straight after a message")
        ends = []
        for answer in answers:
            ends += self._add_block(answer.body, [(self._add_node(answer, exits), PLAIN_SOCKET)])
        return ends

    def _add_test(self, line, otherwise, exits):
        test = self._add_node(line, exits)
        return self._add_block(line.body, [(test, TRUE_SOCKET)]) + self._add_block(otherwise, [(test, PLAIN_SOCKET)])

    def _add_step(self, line, exits):
        if line.body:
            raise line.body[0].error("only answers and tests have indented lines")
        node = self._add_node(line, exits)
        return [] if node["type_of_node"] in FINAL_TYPES else [(node, PLAIN_SOCKET)]

    def _add_node(self, line, exits):
        if line.id in self.dialog.nodes:
            raise line.error(f"the id {line.id} is taken in this chat")
        node = make_node(line, self.branch.chat, self.branches_by_label)
        node["for_editor_only"] = {"x": self.editor_x}
        self.dialog.nodes[line.id] = node
        for origin, socket in exits:
            self.dialog.links.append({"begin_node_id": origin["id"], "end_node_id": line.id, "begin_socket_id": socket})
        if "text" in node and is_wording(node["text"]):
            parts = node["text"].split(PART_SEPARATOR)
            self.story.texts.append(Text(self.branch, line, speaker_of(line), parts))
        return node
