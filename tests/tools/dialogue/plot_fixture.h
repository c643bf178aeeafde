/*
 * Gives tests short builders for plot nodes and a way to add tabs to the global plot database,
 * which the constructor empties once the base class has been set up.
 */
#pragma once

#include <string>
#include <vector>

#include "story/plot_database.h"
#include "support/test_game.h"

namespace tools {

// A game whose story is made of the tabs that a test gives it.
class PlotFixture : public support::TestGame {
 protected:
  static story::PlotNode message(int id, std::string actor, std::string text, std::string short_name = "") {
    return {.id = id, .short_name = std::move(short_name), .actor_name = std::move(actor), .text = std::move(text)};
  }
  static story::PlotNode answer(int id, std::string text, int reputation = 0) {
    // An answer is a message whose actor is the player.
    story::PlotNode node = message(id, std::string(story::kPlayer), std::move(text));
    node.relationships_action = reputation;
    return node;
  }
  static story::PlotNode node_of(int id, story::NodeType type) { return {.id = id, .type = type}; }

  static void add_tab(std::string name, std::vector<story::PlotNode> nodes, std::vector<story::PlotLink> links = {}) {
    std::vector<story::PlotTab>& tabs = story::plot_database().tabs;
    // The size is read before the tab goes in, so the first tab gets 1 and the next one 2.
    tabs.emplace_back(std::move(name), static_cast<int>(tabs.size()) + 1, std::move(nodes), std::move(links));
  }

  PlotFixture() { story::plot_database().tabs.clear(); }
};

}  // namespace tools
