#pragma once

#include <string>
#include <vector>

#include "drive/check/assets.h"
#include "drive/check/faults.h"
#include "story/chat_message.h"
#include "story/plot_database.h"
#include "story/plot_graph.h"

// The story's part of the content check, and what its files share.
namespace drive {

using story::dialog_file;
using story::jump_target;
using story::main_story;
using story::node_place;
using story::reached_from;
using story::side_entries;
using story::story_start;
using story::successors;

void add_fault(Faults& faults, const story::PlotNode& node, std::string_view fault);
// What a part of a text shows, tested in the order in which the chat tests it.
story::MessageKind part_kind(std::string_view text);

// Besides what the game refuses to play (story/plot_soundness.h), which comes first.
// Links that play passes over, jumps to a name that several nodes carry, reachability.
void check_story_graph(const story::PlotDatabase& story, Faults& faults);
// Along the main story: the stars that the gates ask for, the groups unlocked at the end; side dialogs that wait.
void check_story_paths(const story::PlotDatabase& story, Faults& faults);
// The answers, the pictures and recordings that nodes name, what pushes and gates deliver.
void check_story_messages(const story::PlotDatabase& story, NamedAssets& assets, Faults& faults);
// Every language's table against the graphs' own texts, the fonts and the answer area.
void check_story_texts(const story::PlotDatabase& story, Faults& faults);
// Plot keys that the list lacks or that no node uses, and tests whose branches have no socket of their own.
void check_story_plot_keys(const story::PlotDatabase& story, Faults& faults);

}  // namespace drive
