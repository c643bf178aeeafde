/*
 * Filters null links out of a copy of a node's list and tracks a walk's path by node address, not
 * by id.
 */
#include "tools/dialogue/plot_walks.h"

#include <algorithm>

namespace tools {

std::vector<const story::PlotNode*> next_nodes(const story::PlotNode& node) {
  std::vector<const story::PlotNode*> next = node.next;
  std::erase(next, nullptr);
  return next;
}

bool WalkPath::enter(const story::PlotNode& node) {
  if (std::ranges::find(nodes_, &node) != nodes_.end()) return false;
  nodes_.push_back(&node);
  return true;
}

}  // namespace tools
