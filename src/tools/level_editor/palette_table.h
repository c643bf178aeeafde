#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/level/types.h"

// The editor's palette: what each of its rows paints, and the values it offers for that.
namespace tools {

// A number, a colour name ("r", "rnd", "any"...) or a truth value, as a palette row lists it.
using PaletteValue = std::variant<int, bool, std::string_view>;

enum class SecondValue {
  none,
  listed,  // cycled by the second pair of arrows
  typed,   // the number in the "Value: " field
};

struct palette_entry {
  std::string_view label;
  // None for the eraser.
  std::optional<puzzle::dots_type> type;
  // Cycled by the first pair of arrows; empty when there is no choice.
  std::vector<PaletteValue> first_values;
  SecondValue second = SecondValue::none;
  std::vector<PaletteValue> second_values;
};

// In the order of the palette on screen.
std::span<const palette_entry> objects_array();

// The row that paints the type; the eraser's for none.
int palette_row_of(std::optional<puzzle::dots_type> type);

}  // namespace tools
