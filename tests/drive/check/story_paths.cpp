#include <fmt/core.h>

#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "drive/check/story.h"
#include "story/plot_soundness.h"

// What must hold on every path through the main story. Forks rejoin, so the states that reach a node stay few.
namespace drive {
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

using story::kLevelGroupCount;
using story::kMostStarsPerGroup;

struct PathState {
  int last_group = 0;
  // Asked for by the star gates since that group was unlocked.
  int stars = 0;
  friend bool operator<(const PathState& a, const PathState& b) {
    return std::tie(a.last_group, a.stars) < std::tie(b.last_group, b.stars);
  }
};

using States = std::set<PathState>;

// Notes the fault of each state at the node, and gives the state after it.
class PathRules {
 public:
  explicit PathRules(Faults& faults) : faults_(faults) {}

  PathState pass(const PlotNode& node, PathState state) {
    if (node.type == NodeType::level_list_unlock) {
      if (node.list_number != state.last_group + 1) {
        note(node, fmt::format("level group {} is unlocked after group {}", node.list_number, state.last_group));
      }
      return {node.list_number, 0};
    }
    if (node.type == NodeType::plot_blocker_stars) {
      if (state.last_group == 0) note(node, "a stars gate before any level group is unlocked");
      state.stars += node.stars_count;
      if (state.stars > kMostStarsPerGroup) {
        note(node, fmt::format("the stars gates since group {} was unlocked ask for {} stars, more than {}",
                               state.last_group, state.stars, kMostStarsPerGroup));
      }
    }
    if (node.type == NodeType::end_game && state.last_group != kLevelGroupCount) {
      note(node,
           fmt::format("the story ends with only {} of {} level groups unlocked", state.last_group, kLevelGroupCount));
    }
    return state;
  }

 private:
  // Once for each node and fault, however many paths lead there.
  void note(const PlotNode& node, const std::string& fault) {
    if (noted_.insert(fmt::format("{}: {}", node_place(node), fault)).second) add_fault(faults_, node, fault);
  }

  Faults& faults_;
  std::set<std::string> noted_;
};

void walk_main_story(const PlotDatabase& story, Faults& faults) {
  const std::vector<const PlotNode*> nodes = main_story(story);
  std::unordered_map<const PlotNode*, int> waiting_for;
  for (const PlotNode* node : nodes) {
    for (const PlotNode* ahead : successors(story, *node)) ++waiting_for[ahead];
  }
  std::unordered_map<const PlotNode*, States> states;
  const PlotNode* start = story_start(story);
  states[start].insert(PathState{});
  std::vector<const PlotNode*> ready{start};
  PathRules rules(faults);
  // In an order in which every node comes after all that lead to it; nodes on loops are never ready.
  while (!ready.empty()) {
    const PlotNode* node = ready.back();
    ready.pop_back();
    States after;
    for (const PathState& state : states[node]) after.insert(rules.pass(*node, state));
    states.erase(node);
    for (const PlotNode* ahead : successors(story, *node)) {
      states[ahead].insert(after.begin(), after.end());
      if (--waiting_for[ahead] == 0) ready.push_back(ahead);
    }
  }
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
  if (story_start(story)) walk_main_story(story, faults);
  check_side_dialogs(story, faults);
}

}  // namespace drive
