/*
 * Checks three text helpers of the level browser by calling them with small literals: the text of
 * a level's row, the match of a name against a search, and the editing of a typed line. No game is
 * started and the tests share nothing, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "runtime/input_state.h"
#include "tools/level_editor/save_manager.h"

namespace tools {
namespace {
using namespace puzzle;

TEST(BrowserRows, ARowNamesItsTimeTheColourGoalsAboveZeroAndTheBudget) {
  Level level;
  level.conditions.goals[goal_key::red] = 10;
  level.conditions.goals[goal_key::yellow] = 5;
  level.conditions.goals[goal_key::stone] = 3;
  level.conditions.max_turns = 20;
  EXPECT_EQ(browser_row_text(level), "unknown time\nGoals:\nRed : 10\nYellow : 5\nMax turns: 20\n");
  // The assignment replaces the whole level, goals included. A budget of zero is still printed,
  // while a goal of zero gets no line.
  level = {.save_time = "05.03.2021 (14:07)"};
  EXPECT_EQ(browser_row_text(level), "05.03.2021 (14:07)\nGoals:\nMax turns: 0\n");
}

TEST(BrowserRows, ASearchKeepsTheNamesThatAgreeWithItAsFarAsTheShorterGoes) {
  const std::vector<std::string_view> names{"a", "ab", "abc", "ab.1", "Ab", "b"};
  const auto kept = [&names](std::string_view search) {
    std::vector<std::string_view> matching;
    std::ranges::copy_if(names, std::back_inserter(matching),
                         [search](std::string_view name) { return is_search_match(name, search); });
    return matching;
  };
  // "a" is compared over one character and "abc" over two, so both stay; "Ab" goes because case
  // counts.
  EXPECT_EQ(kept("ab"), (std::vector<std::string_view>{"a", "ab", "abc", "ab.1"}));
  EXPECT_EQ(kept(""), names);
}

TEST(BrowserRows, TypingRubsOutWholeCharactersAndDeleteClears) {
  EXPECT_EQ(edit_typed_text("ab", "c\bd", false), "abd");
  // The letter takes two bytes in UTF-8, and one backspace must remove both.
  EXPECT_EQ(edit_typed_text("жу", "\b", false), "ж");
  EXPECT_EQ(edit_typed_text("", "\b\bx", false), "x");
  EXPECT_EQ(edit_typed_text("old", "n", true), "n");
  EXPECT_EQ(edit_typed_text("ab", std::string{runtime::kCopyRequest} + "c", false), "abc");
}

}  // namespace
}  // namespace tools
