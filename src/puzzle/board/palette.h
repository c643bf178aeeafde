#pragma once

#include "puzzle/level/types.h"
#include "runtime/color.h"

namespace puzzle {

inline constexpr int kColorVariants = 3;

// Read whenever a piece is drawn, so a change shows at once.
struct DotsPalette {
  // Cycled by the developers' sprite panel.
  int color_variant = 1;
  // The level editor's look: it overrides the variant, and greys the background and the holes.
  bool is_gray_mode = false;
};

DotsPalette& dots_palette();
runtime::Color dots_display_color(dots_color color);

}  // namespace puzzle
