#!/usr/bin/python3
"""Where the last chapter's roads lead: each meeting fits the road that the player's choices took him to."""

import unittest
from pathlib import Path

from converter.graph import PLAIN_SOCKET, TRUE_SOCKET, build_story
from converter.names import CHATS, TRANSLATED_LANGUAGES, tab_id
from converter.nodes import NodeType
from converter.script import number_new_lines, read_script
from converter.translations import read_translation

HERE = Path(__file__).resolve().parent
TESTS = (NodeType.PLOT_KEY_CHECKER, NodeType.REPUTATION_CHECKER)


class Road:
    """A player's way through the story graph, who takes the first answer offered. Answers change no reputation."""

    def __init__(self, story, branches, keys, reputations):
        self.story = story
        self.branches = branches
        self.keys = set(keys)
        self.reputations = reputations

    def nodes_from(self, label):
        """Yields (chat, node) from the branch on, into the branches that it jumps to, until the credits."""
        branch = next(branch for branch in self.branches if branch.label == label)
        chat, node = branch.chat, self.story.dialogs[branch.chat].nodes[branch.lines[0].id]
        while node:
            yield chat, node
            if node["type_of_node"] == NodeType.TOPIC_START:
                chat, node = self._jump(node["topic_start"])
            else:
                node = self._next(chat, node)

    def _jump(self, target):
        branch = next(
            branch
            for branch in self.branches
            if branch.short_name == target["name"] and tab_id(branch.chat) == target["tab_id"]
        )
        return branch.chat, self.story.dialogs[branch.chat].nodes[branch.lines[0].id]

    def _next(self, chat, node):
        if node["type_of_node"] == NodeType.PLOT_KEY_SETTER:
            (self.keys.add if node["is_true"] else self.keys.discard)(node["key_name"])
        dialog = self.story.dialogs[chat]
        links = [link for link in dialog.links if link["begin_node_id"] == node["id"]]
        if node["type_of_node"] in TESTS:
            socket = TRUE_SOCKET if self._holds(node) else PLAIN_SOCKET
            links = [link for link in links if link["begin_socket_id"] == socket]
        return dialog.nodes[links[0]["end_node_id"]] if links else None

    def _holds(self, node):
        if node["type_of_node"] == NodeType.PLOT_KEY_CHECKER:
            return node["key_name"] in self.keys
        if node["type_of_node"] == NodeType.REPUTATION_CHECKER:
            reputation = self.reputations.get(node["actor_name"], 0)
            value = node["relationship_value"]
            return reputation > value if node["is_more_than"] else reputation < value
        return False


class LastChapter(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.branches = read_script(HERE / "chapters")
        number_new_lines(cls.branches)
        cls.story = build_story(cls.branches)

    def meeting(self, keys, zavadski):
        """(chat, node) of the first line of the scene to which the two roads lead."""
        road = Road(self.story, self.branches, keys, {"Zavadski": zavadski}).nodes_from("two_roads")
        next(node for _, node in road if node["type_of_node"] == NodeType.TOPIC_START)
        return next(road)

    def test_each_road_leads_to_a_meeting_that_fits_it(self):
        # plot keys, Zavadski's trust, who speaks first, words that place the scene, words that would misplace it
        roads = (
            (set(), 2, "Advocate", "barrier across the road", "quarry"),
            ({"lind_warned"}, 2, "Advocate", "quarry road", "barrier"),
            ({"lind_warned"}, 1, "Zavadski", "Barrier down", "quarry"),
        )
        for keys, zavadski, speaker, placed, misplaced in roads:
            with self.subTest(keys=keys, zavadski=zavadski):
                _, node = self.meeting(keys, zavadski)
                self.assertEqual(node["actor_name"], speaker)
                self.assertIn(placed, node["text"])
                self.assertNotIn(misplaced, node["text"].lower())

    def test_lind_meets_the_player_in_other_words_on_each_road_in_every_language(self):
        roads = [self.meeting(keys, 2) for keys in (set(), {"lind_warned"})]
        keys = [CHATS[chat].key_prefix + str(node["id"]) for chat, node in roads]
        self.assertNotEqual(roads[0][1]["text"], roads[1][1]["text"])
        for language in TRANSLATED_LANGUAGES:
            wording, _, _ = read_translation(HERE / "translations" / language, self.story.texts)
            with self.subTest(language=language):
                self.assertNotEqual(wording[keys[0]], wording[keys[1]])


if __name__ == "__main__":
    unittest.main()
