#pragma once

#include "story/plot_node.h"

// The interpreter's inside: the rules that stand in files of their own, and what they share.
namespace story {

void run_message(const PlotNode& node);

void run_stars_gate(const PlotNode& node);
void run_list_gate(const PlotNode& node);
void run_wait(const PlotNode& node);
void run_required_call(const PlotNode& node);

// Nothing for null.
void run_next(const PlotNode* node);
// The pump forgets its next node, unless it is feeding another tab's chat.
void release_pump(const std::string& tab_name);
// Saves the node as the position of its own chat, open or not.
void save_position(const PlotNode& node);
void save_open_chat();
void log_time_left();

}  // namespace story
