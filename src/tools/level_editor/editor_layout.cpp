/*
 * Divides the view from the bottom up: the board takes its rows and two cell spacings, and the
 * palette gets the height that remains. A taller board therefore shortens the palette.
 */
#include "tools/level_editor/editor_layout.h"

#include <cmath>

namespace tools {
using puzzle::kCellSpacing;

BoardPlacement dots_level_calc_position(int width, int height, runtime::Vec2 view, double safe_top) {
  BoardPlacement placement{.palette_top = safe_top + kPaletteTop};
  placement.palette_height = view.y - placement.palette_top - kCellSpacing * height - 2 * kCellSpacing;
  // Truncated so that the first column lies on a whole pixel.
  placement.layout = {{std::trunc((view.x - (width - 1) * kCellSpacing) / 2),
                       placement.palette_top + placement.palette_height + kCellSpacing},
                      width,
                      height};
  return placement;
}

}  // namespace tools
