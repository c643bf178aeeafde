#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "story/plot_database.h"
#include "story/plot_node.h"

// A branch of the story begins at a message to which no link leads. Its short name ends in the story day and the
// branch's number within that day: "D3_12".
namespace story {

struct DayBranch {
  int day = 0;
  int branch = 0;

  friend constexpr auto operator<=>(const DayBranch&, const DayBranch&) = default;
};

// The last run of digits is the branch; the run before it is the day, if one character parts the two.
// What is missing reads as 0, and a run too long for an int as the largest one.
DayBranch kivra_linked_phrase_parse(std::string_view text);

inline bool is_branch_start(const PlotNode& node) { return node.is_message() && node.previous.empty(); }
// Those of one tab, by ascending id.
std::vector<const PlotNode*> branch_starts_of(const PlotTab& tab);
// Tabs in project order, and those of each by ascending id.
std::vector<const PlotNode*> kivra_get_list_of_linked_phrases();
// The first of them with this day and branch; null when there is none.
const PlotNode* find_branch_start(DayBranch wanted);

}  // namespace story
