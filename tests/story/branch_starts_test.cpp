/*
 * Checks how a day and branch are read from the end of a name, and how messages that no link leads
 * to are gathered and found as branch starts.
 */
#include "story/branch_starts.h"

#include <limits>

#include "story/plot_database.h"
#include "support/test_game.h"

namespace story {
namespace {

TEST(DayBranch, IsReadFromTheEndOfAName) {
  // One character of any kind may part the two numbers, even a two-byte letter; two underscores
  // lose the day. Only ASCII digits count, and a number too big for an int becomes the largest
  // one.
  const std::pair<std::string_view, DayBranch> cases[] = {
      {"", {0, 0}},
      {"Start", {0, 0}},
      {"12abc", {0, 12}},
      {"_12", {0, 12}},
      {"3-12 word", {3, 12}},
      {"3__12", {0, 12}},
      {"a1b2c3", {2, 3}},
      {"D03_007", {3, 7}},
      {"3ж12", {3, 12}},
      {"٣_١٢", {0, 0}},
      {"1_99999999999", {1, std::numeric_limits<int>::max()}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(kivra_linked_phrase_parse(text), expected) << text;
}

using BranchStarts = support::TestGame;

TEST_F(BranchStarts, AreTheUnlinkedMessagesInProjectOrderThenById) {
  const auto node = [](int id, std::string name, NodeType type = NodeType::message) {
    return PlotNode{.id = id, .type = type, .short_name = std::move(name)};
  };
  std::vector<PlotTab>& tabs = plot_database().tabs;
  tabs.clear();
  tabs.emplace_back("T_B", 2, std::vector{node(1, "D1_1", NodeType::delay), node(2, "D1_2"), node(3, "D1_3")},
                    std::vector<PlotLink>{{1, 2}});
  tabs.emplace_back("T_A", 1, std::vector{node(2, "D1_3"), node(1, "D1_2")}, std::vector<PlotLink>{});

  // In T_B node 1 is a delay and node 2 is linked to, which leaves 3. T_A holds 2 before 1 but is
  // returned by id.
  EXPECT_EQ(kivra_get_list_of_linked_phrases(), (std::vector{tabs[0].find(3), tabs[1].find(1), tabs[1].find(2)}));
  // Both tabs have a D1_3; the first tab's wins.
  EXPECT_EQ(find_branch_start({1, 3}), tabs[0].find(3));
  EXPECT_EQ(find_branch_start({1, 1}), nullptr);
}

}  // namespace
}  // namespace story
