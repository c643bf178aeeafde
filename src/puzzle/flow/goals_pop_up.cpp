/*
 * Builds the content of the window shown before play: rows of goal icons with their targets, a
 * divider, the reward caption and the reward itself. The goals are laid out first and the reward
 * rows are appended beneath them, so the order of the pushes is the order of the rows. Nothing is
 * shown here: the caller passes the finished content to the shell, and the start action goes to
 * the first choice.
 */
#include "puzzle/flow/goals_pop_up.h"

#include <algorithm>

#include "localisation/interface_text.h"
#include "localisation/language.h"
#include "puzzle/board/sprites.h"
#include "puzzle/flow/level_start.h"

namespace puzzle {
using namespace runtime;
using namespace localisation;
namespace {

constexpr Sprite kStar{"s_ui_star"};
constexpr Sprite kCoin{"s_ui_coin"};
constexpr std::size_t kGoalsPerRow = 4;
constexpr std::size_t kMostGoalRows = 4;

// Art that leaves a wide margin in its cell is shown larger.
double icon_scale(goal_key goal) {
  if (is_pacman_color_goal(goal)) return 1.1;
  const bool is_small = goal == goal_key::goal_dot || goal == goal_key::stone || goal == goal_key::flask_dot;
  return is_small || is_color_goal(goal) ? 1.3 : 1;
}

shell::PopUpImage goal_image(goal_key goal, int target) {
  const GoalIcon icon = dots_goal_icon(goal);
  return {.sprite = icon.sprite,
          .scale = icon_scale(goal),
          .color = icon.color,
          .shift_y = is_pacman_color_goal(goal) ? 7.0 : 0.0,
          .label = std::to_string(target)};
}

// One row, or as few rows of even length as keep the icons apart and the window on the screen.
shell::PopUpRows dots_level_goals_array_generate(const Goals& goals) {
  const std::size_t count = goals.list().size();
  // Rounds up, so 5 goals give (5 + 3) / 4 = 2 rows. The lower bound keeps one empty row for an
  // empty list; from 17 goals on the upper bound holds and the rows grow longer than four.
  const std::size_t row_count = std::clamp<std::size_t>((count + kGoalsPerRow - 1) / kGoalsPerRow, 1, kMostGoalRows);
  shell::PopUpRows rows(row_count, shell::PopUpElements{});
  for (std::size_t i = 0; i < count; ++i) {
    const goal_key goal = goals.list()[i];
    // Spreads the goals evenly in list order: with 5 goals in 2 rows, i * 2 / 5 gives 0, 0, 0, 1,
    // 1. Every row was created as PopUpElements, which std::get relies on.
    std::get<shell::PopUpElements>(rows[i * row_count / count]).emplace_back(goal_image(goal, goals.target(goal)));
  }
  return rows;
}

shell::PopUpImage reward(Sprite sprite, PluralType what, int count) {
  const std::string_view language = language_get_language_code();
  // Russian and German get digits, other languages a number word; the noun is chosen by the count
  // either way.
  const std::string number = language == "ru" || language == "de"
                                 ? std::to_string(count)
                                 : language_interface_get_number_word(count, WordStyle::capitalised);
  return {.sprite = sprite,
          .label = number + " " + language_interface_get_plural_word(what, count, WordStyle::capitalised)};
}

}  // namespace

shell::PopUp dots_goals_pop_up(const Goals& goals, int variant, Action start) {
  using namespace shell;
  const PopUpText reward_caption{language_interface_get_string("%net_level_goals_pop_up_caption_reward%"),
                                 TextSize::large, Weight::bold};
  PopUpRows rows = dots_level_goals_array_generate(goals);
  rows.emplace_back(PopUpDivider{});
  rows.push_back(pop_up_row(reward_caption));
  rows.push_back(
      pop_up_row(reward(kStar, PluralType::star, 1), reward(kCoin, PluralType::coin, level_coin_reward(variant))));
  return {.header = language_interface_get_string("%net_level_goals_pop_up_caption_goal%"),
          .header_size = TextSize::large,
          .body = std::move(rows),
          .choices = {{language_interface_get_string("%pop_up_start%"), Weight::bold, std::move(start)},
                      {language_interface_get_string("%pop_up_back%")}},
          .layout = ChoiceLayout::stacked};
}

}  // namespace puzzle
