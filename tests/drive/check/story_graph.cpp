#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "drive/check/story.h"
#include "story/plot_soundness.h"

// What costs play nothing, but is not as the author meant it: links that play passes over, jumps that may land on
// one of several nodes, nodes that nothing reaches.
namespace drive {
using story::NextCount;
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

// How many next nodes a node of each type is written with.
NextCount next_count(NodeType type) {
  switch (type) {
    // How many answers may follow is the answers' business.
    case NodeType::message: return {0, std::numeric_limits<std::size_t>::max()};
    case NodeType::plot_key_checker: return {1, 2};
    case NodeType::reputation_checker: return {2, 2};
    case NodeType::topic_start:
    case NodeType::end_game: return {0, 0};
    case NodeType::plot_blocker_stars:
    case NodeType::plot_blocker_list_complete:
    case NodeType::incoming_call:
    case NodeType::time_delay:
    case NodeType::call_player: return {1, 1};
    case NodeType::plot_key_setter:
    case NodeType::reputation_setter:
    case NodeType::level_list_unlock:
    case NodeType::delay: break;
  }
  return {0, 1};
}

void check_next_nodes(const PlotNode& node, Faults& faults) {
  // The game refuses what it needs otherwise.
  if (story::next_count_fault(node, story::next_count_needed(node.type))) return;
  if (const std::optional<std::string> fault = story::next_count_fault(node, next_count(node.type))) {
    add_fault(faults, node, *fault);
  }
}

void check_jump(const PlotDatabase& story, const PlotNode& node, Faults& faults) {
  const story::PlotTab* tab = story.find_tab(node.topic_start.tab_id);
  if (!tab) return;
  const auto named = std::ranges::count(tab->nodes(), node.topic_start.name, &PlotNode::short_name);
  if (named <= 1) return;
  add_fault(
      faults, node,
      fmt::format("the jump names \"{}\" of {}, which {} nodes carry", node.topic_start.name, tab->name(), named));
}

// Only the first node of a part that nothing reaches is named: the rest follow from it.
void check_reachability(const PlotDatabase& story, Faults& faults) {
  std::vector<const PlotNode*> entries = side_entries(story);
  if (const PlotNode* start = story_start(story)) entries.push_back(start);
  const auto reached = reached_from(story, entries);
  std::unordered_set<const PlotNode*> jumped_to;
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (const PlotNode* target = node.type == NodeType::topic_start ? jump_target(story, node) : nullptr) {
        jumped_to.insert(target);
      }
    }
  }
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (reached.contains(&node) || !node.previous.empty() || jumped_to.contains(&node)) continue;
      const std::size_t after = reached_from(story, {&node}).size() - 1;
      add_fault(faults, node,
                fmt::format("nothing reaches this node (not the start, a contact, a push, a link or a jump){}",
                            after > 0 ? fmt::format(", nor the {} after it", after) : ""));
    }
  }
}

}  // namespace

void add_fault(Faults& faults, const PlotNode& node, std::string_view fault) {
  faults.add(dialog_file(node.tab_name), node_place(node), fault);
}

void check_story_graph(const PlotDatabase& story, Faults& faults) {
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      check_next_nodes(node, faults);
      if (node.type == NodeType::topic_start) check_jump(story, node, faults);
    }
  }
  check_reachability(story, faults);
}

}  // namespace drive
