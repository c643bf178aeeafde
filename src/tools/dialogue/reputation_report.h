#pragma once

#include <string>
#include <string_view>

#include "story/plot_node.h"

// How many of the player's answers raise and lower each main character's reputation, day by day. Answers are
// counted as the story offers them, so both answers of a fork count.
namespace tools {

struct RelationshipChangers {
  int plus = 0;
  int minus = 0;
};

// For each character an empty line, the character's key and a line "Day <d>;     +<p>;     -<m>" for each of
// the days 0 to 16.
std::string kivra_reputation_process_plot();
// The day lines of one character.
std::string kivra_reputation_process_actor(std::string_view character);
// Adds one branch's answers to `changers` and returns the node where the walk stopped. The last node of a
// branch, which has no way on, is not counted.
const story::PlotNode* kivra_reputation_process_branch(const story::PlotNode& start, std::string_view character,
                                                       RelationshipChangers& changers);

}  // namespace tools
