#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "puzzle/level/types.h"
#include "runtime/sprite.h"

// What "animations.json" says: for each system and animation, the sprite, its rate and whether it loops.
namespace puzzle {

enum class AnimationSystem {
  // clang-format off
  bomb, stone, pacman, virus, bug, gravity_box, color_block, armor_block, virus_spawner, chain, portal, gate, lock,
  charge_bomb, blowing_up,
  // clang-format on
};
inline constexpr auto kAnimationSystems = first_enumerators<AnimationSystem, 15>();

enum class Animation {
  // clang-format off
  idle, appear, hit, destroy, explosion, open, close, hide,
  idle_red, idle_green, idle_blue, idle_yellow, idle_purple,
  // clang-format on
};
inline constexpr auto kAnimations = first_enumerators<Animation, 13>();

// As the file spells them: "GravityBox", "IDLE_RED".
std::string_view name_of(AnimationSystem system);
std::string_view name_of(Animation animation);
// What the pieces of a system start, and so what the file must describe.
std::vector<Animation> animations_started(AnimationSystem system);

struct AnimationVariant {
  runtime::Sprite sprite;
  int frame_count = 1;
  // Frames a second.
  double rate = 0;
};

struct animation_record {
  // Never empty.
  std::vector<AnimationVariant> variants;
  bool is_looped = true;
  // The file lists variants to choose from on the developers' panel, rather than one name.
  bool has_choice = false;
  // The one that plays.
  int sprite_variant = 0;
};

class AnimationDatabase {
 public:
  // Reads the file. Throws a runtime::Error when it is missing or damaged, names a sprite that does not exist, or
  // has a one-shot that would never end.
  AnimationDatabase();

  // Null when the file has no such animation.
  animation_record* find(AnimationSystem system, Animation animation);
  // Throws a runtime::Error instead.
  const animation_record& at(AnimationSystem system, Animation animation);

 private:
  using System = EnumArray<Animation, std::optional<animation_record>, kAnimations.size()>;
  EnumArray<AnimationSystem, std::optional<System>, kAnimationSystems.size()> systems_;
};

// Loaded on first use.
AnimationDatabase& db_animations();

}  // namespace puzzle
