/*
 * Links each chat tab's nodes into a graph and answers lookups over the tabs by name, number, node
 * id or short name. The PlotTab constructor does the linking; the lookups after it only search.
 * The free functions at the end go through plot_database(), which loads the story into the world's
 * state on the first call and returns that same object later. Lookups by address give null on a
 * miss, while those that return a reference report a failed assertion.
 */
#include "story/plot_database.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/debug.h"
#include "localisation/story_text.h"
#include "runtime/world.h"

namespace story {

namespace {

// The branch that a condition takes when it holds.
constexpr int kLeadingSocket = 2;

struct LoadedPlot {
  std::optional<PlotDatabase> database;
};

// A linear search that returns the first match, so of two nodes with one short name the earlier in
// file order is found. The pointer leads into the container itself.
template <class Items, class Key, class Field>
auto* find_by(Items& items, const Key& key, Field field) {
  const auto found = std::ranges::find(items, key, field);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool message_is_pass(const PlotNode& node) { return node.text == localisation::kPassText; }

PlotTab::PlotTab(std::string name, int id, std::vector<PlotNode> nodes, std::vector<PlotLink> links)
    : name_(std::move(name)), id_(id), nodes_(std::move(nodes)), links_(std::move(links)) {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    nodes_[i].tab_name = name_;
    index_[nodes_[i].id] = i;
  }
  for (const PlotLink& link : links_) {
    PlotNode* begin = node_with(link.begin_node_id);
    PlotNode* end = node_with(link.end_node_id);
    if (end) end->previous.push_back(begin);
    if (!begin) continue;
    // With a link from socket 0 to A and then one from socket 2 to B, next becomes {B, A}:
    // next_node(0) is the way for a condition that holds, next_node(1) the other.
    begin->next.insert(link.begin_socket_id == kLeadingSocket ? begin->next.begin() : begin->next.end(), end);
  }
}

std::vector<const PlotNode*> PlotTab::nodes_by_id() const {
  std::vector<const PlotNode*> nodes;
  for (const PlotNode& node : nodes_) nodes.push_back(&node);
  std::ranges::sort(nodes, {}, &PlotNode::id);
  return nodes;
}

// The cast is valid because only non-const members call this, and nodes_ itself is not const.
PlotNode* PlotTab::node_with(int node_id) { return const_cast<PlotNode*>(find(node_id)); }

const PlotNode* PlotTab::find(int node_id) const {
  const auto found = index_.find(node_id);
  return found == index_.end() ? nullptr : &nodes_[found->second];
}

const PlotNode* PlotTab::find_named(std::string_view short_name) const {
  return find_by(nodes_, short_name, &PlotNode::short_name);
}

void PlotTab::replace_text(int node_id, std::string text) {
  if (PlotNode* node = node_with(node_id)) node->text = std::move(text);
}

const PlotTab* PlotDatabase::find_tab(std::string_view tab_name) const {
  return find_by(tabs, tab_name, &PlotTab::name);
}

const PlotTab* PlotDatabase::find_tab(int tab_id) const { return find_by(tabs, tab_id, &PlotTab::id); }

const PlotNode* PlotDatabase::find(std::string_view tab_name, int node_id) const {
  const PlotTab* tab = find_tab(tab_name);
  return tab ? tab->find(node_id) : nullptr;
}

void PlotDatabase::replace_text(const PlotNode& node, std::string text) {
  // The caller holds a const node, so the tab is searched again by name to reach the one that can
  // be changed. The text changes in place and pointers to the node stay valid.
  if (PlotTab* tab = find_by(tabs, node.tab_name, &PlotTab::name)) tab->replace_text(node.id, std::move(text));
}

PlotDatabase& plot_database() {
  std::optional<PlotDatabase>& database = runtime::state<LoadedPlot>().database;
  // When loading throws, the optional stays empty and the next call tries again.
  if (!database) database = load_plot_database();
  return *database;
}

const PlotNode* message_get_by_id(std::string_view tab_name, int node_id) {
  return plot_database().find(tab_name, node_id);
}

const PlotNode* message_get_by_id(const NodeAddress& address) {
  return message_get_by_id(address.tab_name, address.id);
}

const PlotNode& message_get_by_name(std::string_view tab_name, std::string_view short_name) {
  const PlotTab* tab = plot_database().find_tab(tab_name);
  const PlotNode* node = tab ? tab->find_named(short_name) : nullptr;
  if (!node) core::assertion_failed(fmt::format("Phrase not found! ({}: {})", tab_name, short_name));
  return *node;
}

const std::string& tab_get_by_id(int tab_id) {
  const PlotTab* tab = plot_database().find_tab(tab_id);
  if (!tab) core::assertion_failed(fmt::format("Tab name with ID {} not found!", tab_id));
  return tab->name();
}

}  // namespace story
