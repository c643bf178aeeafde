#pragma once

#include <vector>

#include "story/plot_database.h"

// The soundness rules' inside, a file for each kind of rule.
namespace story {

using PlotFaultList = std::vector<PlotFault>;

// The numbers and texts that a node hands to play: ids, pauses, waits, calls, gates and level groups.
void check_node_values(const PlotNode& node, PlotFaultList& faults);
// Loops, which never end.
void check_loops(const PlotDatabase& story, PlotFaultList& faults);
// The start, and the paths from it that stop short of the credits.
void check_paths(const PlotDatabase& story, PlotFaultList& faults);

}  // namespace story
