#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "story/plot_database.h"

// What holds on the paths that play can take from the story's start. Forks rejoin, so the states that reach a node
// stay few.
namespace story {

// How far a path has come in the puzzle when it reaches a node.
struct PathState {
  // The level group that the path unlocked last; 0 before the first.
  int last_group = 0;
  // Asked for by the stars gates since that group was unlocked.
  int stars = 0;
  friend bool operator<(const PathState& a, const PathState& b) {
    return std::tie(a.last_group, a.stars) < std::tie(b.last_group, b.stars);
  }
};

// What a path must keep at a node that it reaches in the state given: the fault, or none.
using PathRule = std::optional<std::string> (*)(const PlotNode& node, const PathState& state);

// The faults that the rules find on the paths from the start, each once for its node, in the order of the walk.
std::vector<PlotFault> path_faults(const PlotDatabase& story, std::span<const PathRule> rules);

}  // namespace story
