/*
 * Holds the palette as one table, built on first use, and finds rows in it by type. The kinds of
 * value in a row must suit what set_values in painting.cpp reads for that type, because a value of
 * the wrong kind is not reported there.
 */
#include "tools/level_editor/palette_table.h"

#include <algorithm>
#include <string>

namespace tools {
using puzzle::dots_type;
using namespace std::string_view_literals;
namespace {

// The views point at string literals, so a copied value stays valid after its list is gone.
std::vector<PaletteValue> colors() { return {"r"sv, "g"sv, "b"sv, "y"sv, "p"sv}; }

// Both ends count: numbers(1, 3) gives 1, 2 and 3.
std::vector<PaletteValue> numbers(int from, int to) {
  std::vector<PaletteValue> values;
  for (int number = from; number <= to; ++number) values.emplace_back(number);
  return values;
}

std::vector<PaletteValue> flags() { return {false, true}; }

std::vector<palette_entry> make_table() {
  using enum dots_type;
  using enum SecondValue;
  // The columns are label, type, first values, source of the second value, and its list. A typed
  // row has no list.
  return {
      {"Eraser", std::nullopt, {}},
      {"Space", space, {}},
      {"Dot", dot, {"r"sv, "g"sv, "b"sv, "y"sv, "p"sv, "rnd"sv, "rnd_per_turn"sv}},
      {"Goal Dot", goal_dot, {}},
      {"Stone Dot", stone, numbers(1, 2)},
      {"Bomb", bomb, numbers(1, 3)},
      {"Charge Bomb", charge_bomb, colors(), typed},
      {"Chain", chain, numbers(1, 2)},
      {"Gate", gate, numbers(1, 9), listed, flags()},
      {"Twin Block", twin_block, colors(), listed, colors()},
      {"Bomb Block", bomb_block, numbers(1, 2)},
      {"Color Block", color_block, numbers(1, 2), listed, {"r"sv, "g"sv, "b"sv, "y"sv, "p"sv, "any"sv}},
      {"Add Turn Block", turn_block, {1, 3, 5}},
      {"Powder", powder, {}},
      {"Dead Pixel", dead_pixel, {}},
      {"Gravity Box", gravity_box, numbers(1, 2)},
      {"Iceblock", iceblock, numbers(1, 5)},
      {"Portal", portal, numbers(1, 9)},
      {"Link", link, {}},
      {"Bin", bin, numbers(1, 9)},
      {"Bug", bug, numbers(1, 9), typed},
      {"Flask", flask, numbers(1, 9), listed, flags()},
      {"Fire", fire, {}},
      {"Fire Spawner", fire_spawner, {}},
      {"Pacman", pacman, colors(), typed},
      {"Lock", lock, {}},
      {"Key", key, colors()},
  };
}

}  // namespace

std::span<const palette_entry> objects_array() {
  // Static, so the returned span stays valid until the program ends.
  static const std::vector<palette_entry> kTable = make_table();
  return kTable;
}

int palette_row_of(std::optional<dots_type> type) {
  const auto rows = objects_array();
  // No type equals the eraser's empty type in row 0, and a type without a row falls back to 0 as
  // well.
  const auto found = std::ranges::find(rows, type, &palette_entry::type);
  return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

}  // namespace tools
