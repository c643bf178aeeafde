/*
 * Checks what can happen on the way from the story's start to its endings. check_endings() finds
 * nodes from which play cannot go on, and path_faults() carries the set of possible states along
 * the graph and puts every rule to each node and state it handles. check_paths() runs both, but
 * first reports a missing start, without which neither has anything to walk.
 */
#include "story/plot_paths.h"

#include <fmt/core.h>

#include <array>
#include <set>
#include <unordered_map>

#include "story/dialogue_controller.h"
#include "story/plot_graph.h"
#include "story/plot_rules.h"

namespace story {
namespace {

using States = std::set<PathState>;

PathState state_after(const PlotNode& node, PathState state) {
  // Unlocking a group starts the star count afresh: gates of 5 and 3 stars after it add up to 8,
  // whatever was counted before.
  if (node.type == NodeType::level_list_unlock) return {node.list_number, 0};
  if (node.type == NodeType::plot_blocker_stars) state.stars += node.stars_count;
  return state;
}

// The stars come from the levels of the groups unlocked; before the first there is nothing to play, so neither kind
// of gate ever opens.
std::optional<std::string> gate_before_any_group(const PlotNode& node, const PathState& state) {
  if (state.last_group != 0) return std::nullopt;
  if (node.type == NodeType::plot_blocker_stars) return "a stars gate before any level group is unlocked";
  if (node.type == NodeType::plot_blocker_list_complete) return "a level group gate before any level group is unlocked";
  return std::nullopt;
}

void check_endings(const PlotDatabase& story, PlotFaultList& faults) {
  for (const PlotNode* node : main_story(story)) {
    if (node->type == NodeType::end_game) continue;
    if (successors(story, *node).empty()) {
      faults.push_back(node_fault(*node, "the story stops here without an ending"));
    } else if (node->type == NodeType::plot_key_checker && node->next.size() == 1) {
      // The only link serves the case where the key is true, so false has no way on.
      faults.push_back(node_fault(
          *node, fmt::format("when \"{}\" is false the story stops here without an ending", node->key_name)));
    }
  }
}

}  // namespace

std::vector<PlotFault> path_faults(const PlotDatabase& story, std::span<const PathRule> rules) {
  const PlotNode* start = story_start(story);
  if (!start) return {};
  std::unordered_map<const PlotNode*, int> waiting_for;
  for (const PlotNode* node : main_story(story)) {
    // This counts links and not nodes: two links from one node to the same target count twice, and
    // the walk below takes both off again.
    for (const PlotNode* ahead : successors(story, *node)) ++waiting_for[ahead];
  }
  std::unordered_map<const PlotNode*, States> states{{start, {PathState{}}}};
  std::vector<const PlotNode*> ready{start};
  // A node may be met in many states; this keeps the same fault from being listed once for each.
  std::set<std::pair<const PlotNode*, std::string>> noted;
  PlotFaultList faults;
  // In an order in which every node comes after all that lead to it; nodes on loops are never ready.
  while (!ready.empty()) {
    const PlotNode* node = ready.back();
    ready.pop_back();
    States after;
    for (const PathState& state : states[node]) {
      for (const PathRule rule : rules) {
        std::optional<std::string> fault = rule(*node, state);
        if (fault && noted.emplace(node, *fault).second) faults.push_back(node_fault(*node, std::move(*fault)));
      }
      // Being a set, it merges equal states, so branches that rejoin with the same group and stars
      // go on as one.
      after.insert(state_after(*node, state));
    }
    // The results are in after by now, so the node's own states can be dropped to keep the map
    // small.
    states.erase(node);
    for (const PlotNode* ahead : successors(story, *node)) {
      states[ahead].insert(after.begin(), after.end());
      // A node where two branches meet is at 2: the first branch only adds its states, and the
      // second makes it ready with the states of both.
      if (--waiting_for[ahead] == 0) ready.push_back(ahead);
    }
  }
  return faults;
}

// Play never gets past these: the player never sees the credits.
void check_paths(const PlotDatabase& story, PlotFaultList& faults) {
  if (!story_start(story)) {
    faults.push_back({dialog_file(start_tab_name), "",
                      fmt::format("the story's first node, {}, is missing", start_message_id.node)});
    return;
  }
  check_endings(story, faults);
  constexpr std::array<PathRule, 1> kRules{gate_before_any_group};
  std::ranges::move(path_faults(story, kRules), std::back_inserter(faults));
}

}  // namespace story
