#pragma once

#include "puzzle/level/types.h"
#include "runtime/color.h"

namespace puzzle {

inline constexpr int kColorVariants = 3;

// Read whenever a piece is drawn, so a change shows at once.
struct DotsPalette {
  // Cycled by the developers' sprite panel.
  int color_variant = 1;
  // The level editor's look: it greys the background and the holes, and the dot colours set while it is on.
  bool is_gray_mode = false;
  // What the dots are drawn in, as `dots_dot_colors_init` last set it: a variant chosen meanwhile shows from the next
  // level start, and the editor's Gray toggle sets variant 0 until something sets the chosen one again.
  int colors_variant = 1;
  bool is_gray_colors = false;
};

DotsPalette& dots_palette();
// Sets the dot colours to `variant`, or to the grey ones while the editor is in gray mode. Any other variant keeps
// the colours as they are.
void dots_dot_colors_init(int variant);
runtime::Color dots_display_color(dots_color color);

}  // namespace puzzle
