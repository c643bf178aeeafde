#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The puzzle's vocabulary: piece types, colours, goals and piles, with their spelling in level files.
namespace puzzle {

// One value for each of an enum's first `Count` enumerators.
template <class Enum, class Value, std::size_t Count>
struct EnumArray {
  std::array<Value, Count> values{};

  constexpr Value& operator[](Enum key) { return values[static_cast<std::size_t>(key)]; }
  constexpr const Value& operator[](Enum key) const { return values[static_cast<std::size_t>(key)]; }
  friend bool operator==(const EnumArray&, const EnumArray&) = default;
};

template <class Enum, std::size_t Count>
constexpr std::array<Enum, Count> first_enumerators() {
  std::array<Enum, Count> all{};
  for (std::size_t i = 0; i < Count; ++i) all[i] = static_cast<Enum>(i);
  return all;
}

// The numbers are the codes of level files.
enum class dots_type {
  dot = 1,
  space = 2,  // a hole in the board
  iceblock = 4,
  portal = 5,
  bomb = 6,
  bomb_block = 7,
  link = 8,
  goal_dot = 9,
  color_block = 10,
  turn_block = 11,
  fire = 12,
  chain = 13,
  stone = 14,
  gravity_box = 15,
  dead_pixel = 16,
  twin_block = 17,
  black_fire = 18,
  charge_bomb = 19,
  fire_spawner = 20,
  black_fire_spawner = 21,
  pacman = 22,
  powder = 23,
  gate = 24,
  flask = 25,
  flask_dot = 26,  // names a goal and a sprite; never stands in a cell
  bin = 27,
  bin_letter = 28,  // likewise
  bug = 29,
  lock = 30,
  key = 31,
};
template <class Value>
using PerType = EnumArray<dots_type, Value, static_cast<std::size_t>(dots_type::key) + 1>;

template <class... Types>
constexpr bool is_one_of(dots_type type, Types... others) {
  return ((type == others) || ...);
}

// Specials lie on a cell beside its piece, at most one of each type.
constexpr bool is_special(dots_type type) {
  using enum dots_type;
  return is_one_of(type, iceblock, portal, chain, dead_pixel, powder, gate, lock);
}

// Falling pieces drop past these as if they were not there.
constexpr bool is_pass(dots_type type) {
  using enum dots_type;
  return is_one_of(type, space, charge_bomb, fire_spawner, black_fire_spawner, flask, bin);
}

constexpr bool is_block(dots_type type) {
  using enum dots_type;
  return is_one_of(type, bomb_block, color_block, turn_block, twin_block);
}

constexpr bool is_fire(dots_type type) { return is_one_of(type, dots_type::fire, dots_type::black_fire); }

// What the player's path can run through.
constexpr bool is_selectable(dots_type type) {
  return is_one_of(type, dots_type::dot, dots_type::key, dots_type::pacman);
}

constexpr bool fits_in_gravity_box(dots_type type) {
  using enum dots_type;
  return is_one_of(type, dot, stone, bomb, goal_dot, key);
}

enum class dots_color { red, green, blue, yellow, purple };
inline constexpr auto kDotsColors = first_enumerators<dots_color, 5>();
template <class Value>
using PerColor = EnumArray<dots_color, Value, kDotsColors.size()>;

// "r", "g", "b", "y", "p".
std::string_view color_letter(dots_color color);
std::optional<dots_color> color_from_letter(std::string_view letter);

// In the order of display.
enum class goal_key {
  // clang-format off
  red, green, blue, yellow, purple,
  iceblock, goal_dot, stone, charge_bomb, flask_dot, bin_letter, link,
  pacman_red, pacman_green, pacman_blue, pacman_yellow, pacman_purple,
  lock,
  // clang-format on
  // A level file's count of pacmans to defeat. Never displayed: a level splits it by colour when it starts.
  pacman,
};
inline constexpr auto kGoalKeys = first_enumerators<goal_key, static_cast<std::size_t>(goal_key::pacman) + 1>();
template <class Value>
using PerGoal = EnumArray<goal_key, Value, kGoalKeys.size()>;

constexpr goal_key color_goal(dots_color color) { return static_cast<goal_key>(color); }
constexpr goal_key pacman_goal(dots_color color) {
  return static_cast<goal_key>(static_cast<int>(goal_key::pacman_red) + static_cast<int>(color));
}
constexpr bool is_color_goal(goal_key goal) { return goal <= goal_key::purple; }
// These five exist only in a running level, never in a file.
constexpr bool is_pacman_color_goal(goal_key goal) {
  return goal >= goal_key::pacman_red && goal <= goal_key::pacman_purple;
}
// The colour of a colour goal or of a pacman colour goal.
std::optional<dots_color> goal_color(goal_key goal);
// "r", "9", "pacman_red"...
std::string_view goal_name(goal_key goal);

// What the refill can bring besides plain dots, in the order in which it tries them.
enum class pile_key { goal_dot, stone, chameleon, fire, black_fire, bug, bomb, key };
inline constexpr auto kPileKeys = first_enumerators<pile_key, 8>();
template <class Value>
using PerPile = EnumArray<pile_key, Value, kPileKeys.size()>;

// "9", "14", "rnd_per_turn"...
std::string_view pile_name(pile_key pile);

}  // namespace puzzle
