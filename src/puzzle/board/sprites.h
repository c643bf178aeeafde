#pragma once

#include <span>
#include <string_view>

#include "puzzle/level/types.h"
#include "runtime/sprite.h"

namespace puzzle {

inline constexpr runtime::Sprite kPowderShieldSprite{"spr_powder_shield"};
inline constexpr runtime::Sprite kChameleonSprite{"spr_chameleon"};
// One frame for each booster.
inline constexpr runtime::Sprite kBoosterIconsSprite{"spr_booster_icons"};

// A row of the piece sprite table.
struct sprite_entry {
  std::string_view label;
  // None for the three sprites above.
  std::optional<dots_type> type;
  runtime::Sprite sprite;
};

std::span<const sprite_entry> piece_sprite_table();
// Empty for a type that is not in the table: such a piece draws sprites of its own.
runtime::Sprite dots_get_sprite(dots_type type);

struct GoalIcon {
  runtime::Sprite sprite;
  runtime::Color color = runtime::kWhite;
};

GoalIcon dots_goal_icon(goal_key goal);

}  // namespace puzzle
