#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "story/plot_database.h"

// The ways that play can take through a loaded story, and the names that its faults go by.
namespace story {

std::string dialog_file(std::string_view tab_name);
// "T_Michael 12".
std::string node_place(const PlotNode& node);
PlotFault node_fault(const PlotNode& node, std::string fault);

// Where a topic jump leads; null when it names nothing.
const PlotNode* jump_target(const PlotDatabase& story, const PlotNode& node);
// Where the story can go from the node: its next nodes, a jump's target, the chat that a contact opens.
std::vector<const PlotNode*> successors(const PlotDatabase& story, const PlotNode& node);
// The nodes given and every node that they lead to.
std::unordered_set<const PlotNode*> reached_from(const PlotDatabase& story, std::vector<const PlotNode*> todo);

// The start of the story, from which every path must reach an ending.
const PlotNode* story_start(const PlotDatabase& story);
// Where else the game enters the story: the messages that pushes deliver, each a side dialog.
std::vector<const PlotNode*> side_entries(const PlotDatabase& story);
// Every node that the start leads to, through the contacts too, in project and file order.
std::vector<const PlotNode*> main_story(const PlotDatabase& story);

}  // namespace story
