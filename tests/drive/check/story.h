#pragma once

#include <string>
#include <vector>

#include "drive/check/assets.h"
#include "drive/check/faults.h"
#include "story/chat_message.h"
#include "story/plot_database.h"

// The story's part of the content check, and what its files share.
namespace drive {

std::string dialog_file(std::string_view tab_name);
// "T_Michael 12".
std::string node_place(const story::PlotNode& node);
void add_fault(Faults& faults, const story::PlotNode& node, std::string_view fault);
// What a part of a text shows, tested in the order in which the chat tests it.
story::MessageKind part_kind(std::string_view text);

// Where a topic jump leads; null when it names nothing.
const story::PlotNode* jump_target(const story::PlotDatabase& story, const story::PlotNode& node);
// Where the story can go from the node: its next nodes, a jump's target, the chat that a contact opens.
std::vector<const story::PlotNode*> successors(const story::PlotDatabase& story, const story::PlotNode& node);

// The start of the story, from which every path must reach an ending.
const story::PlotNode* story_start(const story::PlotDatabase& story);
// Where else the game enters the story: the messages that pushes deliver, each a side dialog.
std::vector<const story::PlotNode*> side_entries(const story::PlotDatabase& story);
// Every node that the start leads to, through the contacts too.
std::vector<const story::PlotNode*> main_story(const story::PlotDatabase& story);

// Links, jumps, the next nodes of each type, loops, reachability, endings.
void check_story_graph(const story::PlotDatabase& story, Faults& faults);
// Along the main story: level groups, star gates, waits and pending chats.
void check_story_paths(const story::PlotDatabase& story, Faults& faults);
// The cast, the answers, the pictures and recordings that nodes name.
void check_story_messages(const story::PlotDatabase& story, NamedAssets& assets, Faults& faults);
// Every language's table against the graphs' own texts, the fonts and the answer area.
void check_story_texts(const story::PlotDatabase& story, Faults& faults);

}  // namespace drive
