/*
 * Splits a level's single pacman count into goals by colour, and formats a level's id.
 */
#include "puzzle/level/level.h"

#include <fmt/core.h>

#include <utility>

namespace puzzle {

PerGoal<int> goals_in_play(const Level& level) {
  PerGoal<int> goals = level.conditions.goals;
  // A count of 5 on a board with two pacmans leaves goals for two.
  int pacmans_wanted = std::exchange(goals[goal_key::pacman], 0);
  for (const dots_cell& cell : level.grid) {
    if (pacmans_wanted > 0 && cell.holds(dots_type::pacman)) {
      ++goals[pacman_goal(cell.object->color)];
      --pacmans_wanted;
    }
  }
  return goals;
}

std::string LevelId::to_string() const { return fmt::format("{}.{}", level, variant); }

}  // namespace puzzle
