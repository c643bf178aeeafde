#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/boot.h"
#include "core/value_files.h"
#include "story/plot_node.h"
#include "support/test_game.h"

namespace app {

// The whole game past its intro, playing a small story that the test writes into the data folder.
class FixtureStory : public support::TestGame {
 protected:
  static constexpr int kSlideFrames = 40;

  FixtureStory() {
    write_save(core::kMainSaveFile, "{}");
    // No shipped translation may replace the fixture's texts.
    write_data("content/story_text/en.table", "map_of_translated_plot = {}\nreturn map_of_translated_plot\n");
    write_data("plot/PlotKeys.plotkeys", R"({"default": []})");
  }

  static std::string message(int id, std::string_view actor, std::string_view text, int reputation = 0,
                             std::string_view short_name = "") {
    return fmt::format(R"({{"id": {}, "type_of_node": 0, "actor_name": "{}", "text": "{}",
                           "relationships_action": {}, "short_name": "{}"}})",
                       id, actor, text, reputation, short_name);
  }
  // A node of another type, with its own keys as JSON members.
  static std::string node(int id, story::NodeType type, std::string_view keys = "") {
    return fmt::format(R"({{"id": {}, "type_of_node": {}{}{}}})", id, static_cast<int>(type), keys.empty() ? "" : ", ",
                       keys);
  }
  // The story's end, which shows the credits: every path of the story that starts in T_Michael needs one.
  static std::string ending(int id) { return node(id, story::NodeType::end_game); }
  // The longest pause that a story may hold: what comes after it waits for longer than a test looks.
  static std::string pause(int id) { return node(id, story::NodeType::delay, R"("delay_value": 60)"); }
  static std::string link(int from, int to) {
    return fmt::format(R"({{"begin_node_id": {}, "end_node_id": {}, "begin_socket_id": 1}})", from, to);
  }
  // Each node leads to the one after it.
  static std::vector<std::string> chain(int first, int last) {
    std::vector<std::string> links;
    for (int id = first; id < last; ++id) links.push_back(link(id, id + 1));
    return links;
  }

  // Tabs take their project ids in the order in which they are added.
  void add_tab(std::string_view name, const std::vector<std::string>& nodes, const std::vector<std::string>& links) {
    tabs_.push_back(fmt::format(R"({{"name": "{}", "id": {}}})", name, tabs_.size() + 1));
    write_data(fmt::format("plot/{}.dialog", name),
               fmt::format(R"({{"nodes": [{}], "links": [{}]}})", fmt::join(nodes, ","), fmt::join(links, ",")));
  }

  void launch() {
    write_data("plot/quendrel.kivra", fmt::format(R"({{"tabs": [{}]}})", fmt::join(tabs_, ",")));
    relaunch(boot_game);
    game->wait(10);
  }

 private:
  std::vector<std::string> tabs_;
};

}  // namespace app
