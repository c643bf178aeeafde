#pragma once

#include <string_view>

#include "puzzle/board/layout.h"
#include "runtime/color.h"

namespace puzzle {

struct HintStyle {
  runtime::Color color;
  double alpha = 1;
  double scale = 1;
  double shift_y = 0;
};

// A line of advice midway between the top bar and the board. It wraps, and shrinks when the gap is too low for it.
void draw_hint(std::string_view text, const BoardLayout& layout, const HintStyle& style);

}  // namespace puzzle
