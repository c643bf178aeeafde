#include <fmt/core.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_set>

#include "drive/check/story.h"
#include "story/plot_paths.h"
#include "story/plot_soundness.h"

// What must hold on every path through the main story, and what side dialogs may do.
namespace drive {
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

using story::kLevelGroupCount;
using story::kMostStarsPerGroup;
using story::PathState;

// A group holds 18 stars; the gates since it was unlocked must leave two of them to spare.
std::optional<std::string> too_many_stars(const PlotNode& node, const PathState& state) {
  if (node.type != NodeType::plot_blocker_stars || state.stars + node.stars_count <= kMostStarsPerGroup) {
    return std::nullopt;
  }
  return fmt::format("the stars gates since group {} was unlocked ask for {} stars, more than {}", state.last_group,
                     state.stars + node.stars_count, kMostStarsPerGroup);
}

std::optional<std::string> ends_with_groups_locked(const PlotNode& node, const PathState& state) {
  if (node.type != NodeType::end_game || state.last_group == kLevelGroupCount) return std::nullopt;
  return fmt::format("the story ends with only {} of {} level groups unlocked", state.last_group, kLevelGroupCount);
}

// An unlock that passes a group by, or comes again, leaves the gates after it fewer stars than they were written for;
// the player can still win them in the group passed by.
std::optional<std::string> group_out_of_order(const PlotNode& node, const PathState& state) {
  if (node.type != NodeType::level_list_unlock || node.list_number == state.last_group + 1) return std::nullopt;
  return fmt::format("level group {} is unlocked after group {}", node.list_number, state.last_group);
}

bool holds_the_story(const PlotNode& node) {
  using enum NodeType;
  return node.type == time_delay || node.type == plot_blocker_stars || node.type == plot_blocker_list_complete ||
         node.type == call_player;
}

// A side dialog plays while the main story stands still at a gate or a wait. The story keeps one wait, one gate of
// each kind and one required call: a second takes the main story's place, which then goes on past its own without
// waiting.
void check_side_dialogs(const PlotDatabase& story, Faults& faults) {
  std::unordered_set<const PlotNode*> main;
  for (const PlotNode* node : main_story(story)) main.insert(node);
  std::vector<const PlotNode*> todo = side_entries(story);
  std::unordered_set<const PlotNode*> seen(todo.begin(), todo.end());
  while (!todo.empty()) {
    const PlotNode* node = todo.back();
    todo.pop_back();
    if (main.contains(node)) continue;
    if (holds_the_story(*node)) {
      add_fault(faults, *node,
                "a side dialog waits here while the main story waits too: one wait and one pending chat at a time");
    }
    for (const PlotNode* ahead : successors(story, *node)) {
      if (seen.insert(ahead).second) todo.push_back(ahead);
    }
  }
}

}  // namespace

void check_story_paths(const PlotDatabase& story, Faults& faults) {
  // The game itself refuses a gate before any group.
  constexpr std::array<story::PathRule, 3> kRules{group_out_of_order, too_many_stars, ends_with_groups_locked};
  for (const story::PlotFault& fault : story::path_faults(story, kRules)) faults.add_line(fault.line());
  check_side_dialogs(story, faults);
}

}  // namespace drive
