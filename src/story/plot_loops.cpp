#include <fmt/core.h>

#include <unordered_map>

#include "story/plot_graph.h"
#include "story/plot_rules.h"

namespace story {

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

}  // namespace story
