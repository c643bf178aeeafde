/*
 * Translates colours, goals and piles to their names in level files, and colour letters back to
 * colours. Colours borrow the names of their goals, so both share one table.
 */
#include "puzzle/level/types.h"

namespace puzzle {

std::string_view color_letter(dots_color color) { return goal_name(color_goal(color)); }

std::optional<dots_color> color_from_letter(std::string_view letter) {
  for (const dots_color color : kDotsColors) {
    if (color_letter(color) == letter) return color;
  }
  return std::nullopt;
}

std::optional<dots_color> goal_color(goal_key goal) {
  for (const dots_color color : kDotsColors) {
    // Red comes back both for the red goal and for pacman_red.
    if (goal == color_goal(color) || goal == pacman_goal(color)) return color;
  }
  return std::nullopt;
}

// The names are looked up by position, so they must follow the order of goal_key.
std::string_view goal_name(goal_key goal) {
  // clang-format off
  constexpr PerGoal<std::string_view> kNames{{
      "r", "g", "b", "y", "p",
      "4", "9", "14", "19", "26", "28", "8",
      "pacman_red", "pacman_green", "pacman_blue", "pacman_yellow", "pacman_purple",
      "30", "22"}};
  // clang-format on
  return kNames[goal];
}

std::string_view pile_name(pile_key pile) {
  // Likewise in the order of pile_key.
  constexpr PerPile<std::string_view> kNames{{"9", "14", "rnd_per_turn", "12", "18", "29", "6", "31"}};
  return kNames[pile];
}

}  // namespace puzzle
