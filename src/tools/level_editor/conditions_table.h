#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "puzzle/level/types.h"

// The rows of the editor's conditions panel, and the part of a level that each of them sets.
namespace tools {

struct ConditionToggle {
  std::string_view label;
  bool starts_on = false;
};

struct ConditionField {
  std::string_view prefix;
  std::string_view default_text;
};

inline constexpr std::string_view kPercentPrefix = "% turn: ";
inline constexpr std::string_view kPercentDefault = "10";

struct condition_row {
  // The row's key in a level file: "max_turns", "r", "9"...
  std::string_view key;
  std::optional<ConditionToggle> toggle;
  std::optional<ConditionField> pile;
  std::optional<ConditionField> goal;
  // A row with a pile also has a "% turn: " field.

  // What the widgets set: a colour, a pile, and a goal; a goal field without a goal is the turn budget.
  std::optional<puzzle::dots_color> color;
  std::optional<puzzle::pile_key> pile_kind;
  std::optional<puzzle::goal_key> goal_kind;
};

// In the order of the panel.
std::span<const condition_row> conditions_array();

}  // namespace tools
