#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "story/plot_faults.h"
#include "story/plot_node.h"

namespace story {

inline constexpr std::string_view kProjectFile = "plot/quendrel.kivra";
inline constexpr std::string_view kPlotKeysFile = "plot/PlotKeys.plotkeys";

struct PlotLink {
  int begin_node_id = 0;
  int end_node_id = 0;
  int begin_socket_id = 0;
};

// One chat tab's dialog graph. Its nodes point at each other, so it moves but does not copy.
class PlotTab {
 public:
  PlotTab(std::string name, int id, std::vector<PlotNode> nodes, std::vector<PlotLink> links);
  PlotTab(PlotTab&&) = default;
  PlotTab& operator=(PlotTab&&) = default;

  const std::string& name() const { return name_; }
  int id() const { return id_; }
  // Both in file order.
  const std::vector<PlotNode>& nodes() const { return nodes_; }
  const std::vector<PlotLink>& links() const { return links_; }
  // The order in which the tools list a tab: the dialog files keep no order.
  std::vector<const PlotNode*> nodes_by_id() const;

  const PlotNode* find(int node_id) const;
  const PlotNode* find_named(std::string_view short_name) const;
  void replace_text(int node_id, std::string text);

 private:
  PlotNode* node_with(int node_id);

  std::string name_;
  int id_;
  std::vector<PlotNode> nodes_;
  std::vector<PlotLink> links_;
  std::unordered_map<int, std::size_t> index_;
};

struct PlotDatabase {
  // In project order.
  std::vector<PlotTab> tabs;
  // In file order.
  std::vector<std::string> plot_key_names;

  // Null when there is none.
  const PlotTab* find_tab(std::string_view tab_name) const;
  const PlotTab* find_tab(int tab_id) const;
  const PlotNode* find(std::string_view tab_name, int node_id) const;
  void replace_text(const PlotNode& node, std::string text);
};

// Reads the data folders, every file whole. Throws PlotFaults, naming each fault's file and place, when any of them
// holds what the game cannot read: a file that is missing or no JSON, a node of no known type, a member of the wrong
// type or missing where its node's type needs it.
PlotDatabase read_plot_database();
// Reads the story and refuses, the same way, one that the game cannot play: what would stop, stall or crash it
// (plot_soundness.h).
PlotDatabase load_plot_database();

// This world's story, loaded on first use: tools need no running game. Its nodes stay where they are.
PlotDatabase& plot_database();

// Null for a tab or an id that the story lacks.
const PlotNode* message_get_by_id(std::string_view tab_name, int node_id);
const PlotNode* message_get_by_id(const NodeAddress& address);
// These two stop the game when nothing matches.
const PlotNode& message_get_by_name(std::string_view tab_name, std::string_view short_name);
const std::string& tab_get_by_id(int tab_id);

}  // namespace story
