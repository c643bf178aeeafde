#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/plot_database.h"

// What in a story that has been read would stop, stall or crash play. The loader refuses a story with any of it,
// naming file, tab and node as for a member of the wrong type; the content check names the same lines.
namespace story {

// The most stars that the gates since a level group was unlocked may ask for: the group's 18, two to spare.
inline constexpr int kMostStarsPerGroup = 16;

// In the order of the tabs and their nodes, then of what is walked.
std::vector<PlotFault> plot_soundness_faults(const PlotDatabase& story);

// How many next nodes a node may have.
struct NextCount {
  std::size_t least;
  std::size_t most;
};
// What play needs of each type: fewer leaves a gate, a wait or a call with nowhere to go, more trips an assertion.
NextCount next_count_needed(NodeType type);
// The fault of a node whose next nodes are not as many as the count says; none when they are.
std::optional<std::string> next_count_fault(const PlotNode& node, NextCount count);

// A key of the cast that is a character, not a group chat.
bool is_character(std::string_view key);

}  // namespace story
