#pragma once

#include <cstddef>
#include <vector>

#include "story/plot_node.h"

// What the walks along a tab's links share.
namespace tools {

// Where the node's links lead, in the story's order, without links to a node that the tab lacks.
std::vector<const story::PlotNode*> next_nodes(const story::PlotNode& node);

// Two or more links end here.
inline bool is_merge(const story::PlotNode& node) { return node.previous.size() > 1; }

// The nodes of a walk and of the walks that it runs inside. The story is meant to hold no loop; a walk that comes
// back to one of these nodes has gone round one and stops there. Nodes that other walks passed do not count, as
// a fork's arms and what follows them may go through the same nodes.
class WalkPath {
 public:
  // False, and nothing is added, when the node is already on the path.
  bool enter(const story::PlotNode& node);

  // Takes the path back to where it stood when this was made.
  class Scope {
   public:
    explicit Scope(WalkPath& path) : path_(path), depth_(path.nodes_.size()) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { path_.nodes_.resize(depth_); }

   private:
    WalkPath& path_;
    std::size_t depth_;
  };

 private:
  std::vector<const story::PlotNode*> nodes_;
};

}  // namespace tools
