/*
 * Defines the conditions panel as one constant table, in which a row names its level key, its
 * widgets with their default texts, and the part of the level they set. Three small builders fill
 * in the row shapes that recur. The span handed out refers to static storage, so it stays valid
 * for the whole run.
 */
#include "tools/level_editor/conditions_table.h"

#include <array>

namespace tools {
using namespace puzzle;
namespace {

constexpr ConditionField kColorGoal{"Goal: ", "0"};

constexpr condition_row color_row(std::string_view key, std::string_view label, bool starts_on, dots_color color) {
  return {key, ConditionToggle{label, starts_on}, std::nullopt, kColorGoal, color, std::nullopt, color_goal(color)};
}

// The goal field exists only if a goal is passed: "Stone" gets both a pile and a goal, "Fire" only
// a pile.
constexpr condition_row pile_row(std::string_view key, std::string_view label, std::string_view pile_size,
                                 pile_key kind, std::optional<goal_key> goal = std::nullopt) {
  return {key,
          ConditionToggle{label, false},
          ConditionField{"Pile: ", pile_size},
          goal ? std::optional(kColorGoal) : std::nullopt,
          std::nullopt,
          kind,
          goal};
}

// Without a toggle such a row cannot be switched off; a goal of 0 is its starting value.
constexpr condition_row goal_row(std::string_view key, std::string_view prefix, goal_key goal) {
  return {key, std::nullopt, std::nullopt, ConditionField{prefix, "0"}, std::nullopt, std::nullopt, goal};
}

// Keys must stay unique, since a lookup by key stops at the first match. The first row leaves its
// goal kind empty, which marks it as the turn budget.
constexpr std::array kRows{
    condition_row{"max_turns", std::nullopt, std::nullopt, ConditionField{"Max Turns: ", "50"}},
    color_row("r", "Red", true, dots_color::red),
    color_row("g", "Green", true, dots_color::green),
    color_row("b", "Blue", true, dots_color::blue),
    color_row("y", "Yellow", true, dots_color::yellow),
    color_row("p", "Purple", false, dots_color::purple),
    pile_row("rnd_per_turn", "Change Color Dots", "5", pile_key::chameleon),
    pile_row("9", "Goal Dots", "3", pile_key::goal_dot, goal_key::goal_dot),
    pile_row("14", "Stone", "4", pile_key::stone, goal_key::stone),
    pile_row("12", "Fire", "2", pile_key::fire),
    pile_row("18", "Black Fire", "2", pile_key::black_fire),
    pile_row("29", "Bug", "2", pile_key::bug),
    pile_row("6", "Bomb", "2", pile_key::bomb),
    pile_row("31", "Key", "2", pile_key::key),
    goal_row("4", "Broken Iceblocks: ", goal_key::iceblock),
    goal_row("19", "Broken Charge Bomb: ", goal_key::charge_bomb),
    goal_row("26", "Broken Flask Dots: ", goal_key::flask_dot),
    goal_row("22", "Broken Pacman: ", goal_key::pacman),
    goal_row("28", "Bin Letter: ", goal_key::bin_letter),
    goal_row("8", "Broken Links: ", goal_key::link),
    goal_row("30", "Broken Locks: ", goal_key::lock),
};

}  // namespace

std::span<const condition_row> conditions_array() { return kRows; }

}  // namespace tools
