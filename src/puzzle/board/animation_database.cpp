/*
 * Loads the animation table from its JSON file and answers lookups by system and animation. The
 * constructor walks the known enumerators and looks up their names in the file, so names in the
 * file that match none are ignored. A damaged record throws at load, but an absent one is left
 * empty and makes at() throw when it is asked for. The name tables serve both the lookup and the
 * error messages.
 */
#include "puzzle/board/animation_database.h"

#include <fmt/core.h>

#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr std::string_view kFileName = "animations.json";
constexpr double kDefaultRate = 24;

// A sprite's name, or a pair of a name and a rate of its own.
AnimationVariant read_variant(const Json& json, double rate, AnimationSystem system) {
  // With a record's rate of 24, "spark" plays at 24 and ["spark", 12] at 12. A second element that
  // is not a number falls back to 24.
  const bool has_rate = json.is_array() && json.size() == 2;
  const std::string name = json_string(has_rate ? json[0] : json).value_or("");
  const auto sprite = sprite_named(name);
  if (!sprite) throw Error(fmt::format("{}: Sprite with this name ({}) is not exist!", name_of(system), name));
  return {*sprite, sprite_frames(*sprite), has_rate ? json_number(json[1]).value_or(rate) : rate};
}

animation_record read_record(const Json& json, AnimationSystem system, Animation animation) {
  const Json& sprites = json_member(json, "sprite_name");
  const double rate = json_number(json_member(json, "animation_rate")).value_or(kDefaultRate);
  // A record that gives just a sprite name loops, at the default rate.
  animation_record record{.is_looped = json_bool(json_member(json, "is_looped")).value_or(true),
                          .has_choice = sprites.is_array() && !sprites.empty()};
  // An array here is always a list of variants. A single sprite with its own rate must therefore
  // be nested, as [["spark", 12]]; in ["spark", 12] the 12 would be read as a second variant.
  if (record.has_choice) {
    for (const Json& variant : sprites) record.variants.push_back(read_variant(variant, rate, system));
  } else {
    record.variants.push_back(read_variant(sprites, rate, system));
  }
  // A piece that waited for such an animation would never leave the board.
  for (const AnimationVariant& variant : record.variants) {
    // The same condition under which Animator::step() advances. A one-shot that fails it would
    // stay on its first frame and never reach its end; a loop may stand still.
    if (record.is_looped || (variant.rate > 0 && variant.frame_count > 1)) continue;
    throw Error(fmt::format("{}: the one-shot {} of {} needs a rate and at least two frames", kFileName,
                            name_of(animation), name_of(system)));
  }
  return record;
}

}  // namespace

std::string_view name_of(AnimationSystem system) {
  // Listed in the order of the enumerators, which index it. A new system needs its name at the
  // same position, and a larger count in kAnimationSystems.
  constexpr EnumArray<AnimationSystem, std::string_view, kAnimationSystems.size()> kNames{
      {"Bomb", "Stone", "Pacman", "Virus", "Bug", "GravityBox", "ColorBlock", "ArmorBlock", "VirusSpawner", "Chain",
       "Portal", "Gate", "Lock", "ChargeBomb", "BlowingUp"}};
  return kNames[system];
}

std::string_view name_of(Animation animation) {
  // Also in the order of its enumerators, and the spelling must match the file's keys exactly.
  constexpr EnumArray<Animation, std::string_view, kAnimations.size()> kNames{
      {"IDLE", "APPEAR", "HIT", "DESTROY", "EXPLOSION", "OPEN", "CLOSE", "HIDE", "IDLE_RED", "IDLE_GREEN", "IDLE_BLUE",
       "IDLE_YELLOW", "IDLE_PURPLE"}};
  return kNames[animation];
}

std::vector<Animation> animations_started(AnimationSystem system) {
  using enum Animation;
  // Without a default case, compilers can warn when a new system is not handled.
  switch (system) {
    case AnimationSystem::bomb: return {idle, explosion};
    case AnimationSystem::stone:
    case AnimationSystem::gravity_box:
    case AnimationSystem::color_block:
    case AnimationSystem::armor_block: return {idle, hit, destroy};
    case AnimationSystem::pacman:
    case AnimationSystem::chain: return {idle, destroy};
    case AnimationSystem::virus: return {appear, idle, destroy};
    case AnimationSystem::bug: return {idle, destroy, explosion};
    case AnimationSystem::virus_spawner:
    case AnimationSystem::portal: return {idle};
    case AnimationSystem::gate: return {idle, open, close};
    case AnimationSystem::lock: return {idle, destroy, hide};
    case AnimationSystem::charge_bomb: return {idle_red, idle_green, idle_blue, idle_yellow, idle_purple};
    case AnimationSystem::blowing_up: return {idle, explosion};
  }
  return {};
}

AnimationDatabase::AnimationDatabase() {
  const auto text = data_folders().read(kFileName);
  if (!text) throw Error(fmt::format("{}: the file is missing", kFileName));
  const Json file = json_parse_or_throw(*text, kFileName);
  for (const AnimationSystem system : kAnimationSystems) {
    const Json& animations = json_member(file, name_of(system));
    // A system the file leaves out stays empty, which lets at() tell a missing system from a
    // missing animation.
    if (!animations.is_object()) continue;
    System& records = systems_[system].emplace();
    for (const Animation animation : kAnimations) {
      const Json& record = json_member(animations, name_of(animation));
      if (!record.is_null()) records[animation] = read_record(record, system, animation);
    }
  }
}

// The record is the database's own and can be changed through the pointer. An animator copies its
// variant when an animation begins, so a new sprite_variant shows from the next play and not in
// one already running.
animation_record* AnimationDatabase::find(AnimationSystem system, Animation animation) {
  auto& records = systems_[system];
  return records && (*records)[animation] ? &*(*records)[animation] : nullptr;
}

const animation_record& AnimationDatabase::at(AnimationSystem system, Animation animation) {
  if (const animation_record* record = find(system, animation)) return *record;
  // find() returns null in both cases, so the system is checked again to name what is really
  // absent.
  if (!systems_[system]) throw Error(fmt::format("Animated obj with this name ({}) is not exist!", name_of(system)));
  throw Error(fmt::format("{}: Animation with this name ({}) is not exist!", name_of(system), name_of(animation)));
}

AnimationDatabase& db_animations() { return state<AnimationDatabase>(); }

}  // namespace puzzle
