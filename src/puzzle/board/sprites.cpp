/*
 * Answers which sprite stands for a piece type or a level goal. One table is the source: it is
 * handed out whole as a span, and it is also turned at compile time into an array indexed by type
 * for quick lookup. Goal icons build on that lookup, so a goal without art of its own follows its
 * piece's sprite, and they add a tint from the goal's colour.
 */
#include "puzzle/board/sprites.h"

#include "puzzle/board/palette.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr sprite_entry kTable[] = {
    {"Goal Dot", dots_type::goal_dot, Sprite{"spr_goal_dot"}},
    {"Dot", dots_type::dot, Sprite{"spr_dot"}},
    {"Pacman", dots_type::pacman, Sprite{"spr_pacman"}},
    {"Bomb Block", dots_type::bomb_block, Sprite{"spr_armor_block"}},
    {"Color Block", dots_type::color_block, Sprite{"spr_color_block"}},
    {"Portal", dots_type::portal, Sprite{"spr_portal"}},
    {"Microbes", dots_type::flask_dot, Sprite{"spr_flask_mark"}},
    {"Flask", dots_type::flask, Sprite{"spr_flask"}},
    {"Dead Pixel", dots_type::dead_pixel, Sprite{"spr_dead_pixel"}},
    {"Bug", dots_type::bug, Sprite{"spr_bug"}},
    {"Powder Shield", std::nullopt, kPowderShieldSprite},
    {"Bomb", dots_type::bomb, Sprite{"spr_bomb"}},
    {"Link", dots_type::link, Sprite{"spr_link"}},
    {"Fire", dots_type::fire, Sprite{"spr_virus"}},
    {"Stone", dots_type::stone, Sprite{"s_stone"}},
    {"Gate", dots_type::gate, Sprite{"spr_gate"}},
    {"Charge bomb", dots_type::charge_bomb, Sprite{"spr_charge_bomb"}},
    {"Powder", dots_type::powder, Sprite{"spr_powder"}},
    {"Lock", dots_type::lock, Sprite{"spr_lock"}},
    {"Key", dots_type::key, Sprite{"spr_key"}},
    {"Fire Spawner", dots_type::fire_spawner, Sprite{"spr_virus_spawner"}},
    {"Booster", std::nullopt, kBoosterIconsSprite},
    {"Chameleon", std::nullopt, kChameleonSprite},
};

constexpr PerType<Sprite> kSpriteOfType = [] {
  PerType<Sprite> sprites;
  for (const sprite_entry& entry : kTable) {
    // Rows without a type have no slot to fill here, though the span from piece_sprite_table still
    // lists them. If two rows shared a type, the later one would win.
    if (entry.type) sprites[*entry.type] = entry.sprite;
  }
  return sprites;
}();

// Three goals have art of their own and five borrow their piece's sprite. The default shows a dot
// for a colour goal and a pacman for the rest, so a new goal without a case here appears as a
// pacman.
Sprite goal_sprite(goal_key goal) {
  switch (goal) {
    case goal_key::iceblock: return Sprite{"spr_goal_ice"};
    case goal_key::flask_dot: return Sprite{"spr_goal_flask_dot"};
    case goal_key::bin_letter: return Sprite{"spr_goal_letter"};
    case goal_key::goal_dot: return dots_get_sprite(dots_type::goal_dot);
    case goal_key::stone: return dots_get_sprite(dots_type::stone);
    case goal_key::charge_bomb: return dots_get_sprite(dots_type::charge_bomb);
    case goal_key::link: return dots_get_sprite(dots_type::link);
    case goal_key::lock: return dots_get_sprite(dots_type::lock);
    default: return dots_get_sprite(is_color_goal(goal) ? dots_type::dot : dots_type::pacman);
  }
}

}  // namespace

std::span<const sprite_entry> piece_sprite_table() { return kTable; }

Sprite dots_get_sprite(dots_type type) { return kSpriteOfType[type]; }

GoalIcon dots_goal_icon(goal_key goal) {
  // White stands in for a goal that has no colour.
  const auto color = goal_color(goal);
  return {goal_sprite(goal), color ? dots_display_color(*color) : kWhite};
}

}  // namespace puzzle
