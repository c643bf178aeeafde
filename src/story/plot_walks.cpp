#include <fmt/core.h>

#include <unordered_map>
#include <unordered_set>

#include "story/plot_graph.h"
#include "story/plot_rules.h"

namespace story {
namespace {

bool holds_the_story(const PlotNode& node) {
  using enum NodeType;
  return node.type == time_delay || node.type == plot_blocker_stars || node.type == plot_blocker_list_complete ||
         node.type == call_player;
}

}  // namespace

// Every loop shows as a link that leads back to a node whose walk is not finished. Nodes that act at once would
// run round it within one frame, and a chat's history cannot hold a message twice.
void check_loops(const PlotDatabase& story, PlotFaultList& faults) {
  enum class Walk { open, done };
  std::unordered_map<const PlotNode*, Walk> walked;
  struct Frame {
    const PlotNode* node;
    std::vector<const PlotNode*> ahead;
    std::size_t next = 0;
  };
  for (const PlotTab& tab : story.tabs) {
    for (const PlotNode& root : tab.nodes()) {
      if (walked.contains(&root)) continue;
      std::vector<Frame> stack{{&root, successors(story, root)}};
      walked[&root] = Walk::open;
      while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.ahead.size()) {
          walked[top.node] = Walk::done;
          stack.pop_back();
          continue;
        }
        const PlotNode* ahead = top.ahead[top.next++];
        const auto seen = walked.find(ahead);
        if (seen == walked.end()) {
          walked[ahead] = Walk::open;
          stack.push_back({ahead, successors(story, *ahead)});
        } else if (seen->second == Walk::open) {
          faults.push_back(node_fault(*top.node, fmt::format("a loop: it leads back to {}", node_place(*ahead))));
        }
      }
    }
  }
}

// A side dialog plays while the main story stands still at a gate or a wait. The story keeps one wait, one gate of
// each kind and one required call: a second would take the main story's place, and the main story would wait for
// ever.
void check_side_dialogs(const PlotDatabase& story, PlotFaultList& faults) {
  std::unordered_set<const PlotNode*> main;
  for (const PlotNode* node : main_story(story)) main.insert(node);
  std::vector<const PlotNode*> todo = side_entries(story);
  std::unordered_set<const PlotNode*> seen(todo.begin(), todo.end());
  while (!todo.empty()) {
    const PlotNode* node = todo.back();
    todo.pop_back();
    if (main.contains(node)) continue;
    if (holds_the_story(*node)) {
      faults.push_back(node_fault(*node,
                                  "a side dialog waits here while the main story waits too: one wait and one pending "
                                  "chat at a time"));
    }
    for (const PlotNode* ahead : successors(story, *node)) {
      if (seen.insert(ahead).second) todo.push_back(ahead);
    }
  }
}

}  // namespace story
