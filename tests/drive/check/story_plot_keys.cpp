#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "drive/check/story.h"

// What plays, but not as written: a key that the list lacks is set or tested all the same, and a test whose links
// leave one socket takes its branches in the order of the links.
namespace drive {
using story::NodeType;
using story::PlotDatabase;
using story::PlotNode;
namespace {

// The socket of the branch that a test takes when it holds.
constexpr int kHoldsSocket = 2;

bool uses_plot_key(const PlotNode& node) {
  return node.type == NodeType::plot_key_setter || node.type == NodeType::plot_key_checker;
}

void check_tests_sockets(const story::PlotTab& tab, Faults& faults) {
  for (const PlotNode& node : tab.nodes()) {
    if (node.type != NodeType::plot_key_checker && node.type != NodeType::reputation_checker) continue;
    std::vector<int> sockets;
    for (const story::PlotLink& link : tab.links()) {
      if (link.begin_node_id == node.id) sockets.push_back(link.begin_socket_id == kHoldsSocket ? kHoldsSocket : 1);
    }
    if (sockets.size() != 2 || sockets[0] != sockets[1]) continue;
    add_fault(faults, node,
              fmt::format("both branches of the test leave socket {}, so the order of the links decides which one "
                          "is taken when it holds",
                          sockets[0]));
  }
}

}  // namespace

void check_story_plot_keys(const PlotDatabase& story, Faults& faults) {
  const std::set<std::string> listed(story.plot_key_names.begin(), story.plot_key_names.end());
  std::set<std::string> used;
  for (const story::PlotTab& tab : story.tabs) {
    for (const PlotNode& node : tab.nodes()) {
      if (!uses_plot_key(node)) continue;
      used.insert(node.key_name);
      if (listed.contains(node.key_name)) continue;
      add_fault(faults, node, fmt::format("the plot key \"{}\" is not in {}", node.key_name, story::kPlotKeysFile));
    }
    check_tests_sockets(tab, faults);
  }
  for (std::size_t entry = 0; entry < story.plot_key_names.size(); ++entry) {
    const std::string& name = story.plot_key_names[entry];
    if (used.contains(name)) continue;
    faults.add(story::kPlotKeysFile, fmt::format("entry {} of \"default\"", entry + 1),
               fmt::format("no node sets or tests the plot key \"{}\"", name));
  }
}

}  // namespace drive
