#pragma once

#include <optional>

#include "puzzle/board/layout.h"

// Where the editor puts its board and its palette, in view pixels.
namespace tools {

inline constexpr double kPaletteX = 10;
inline constexpr double kPaletteWidth = 240;
// Below the safe area.
inline constexpr double kPaletteTop = 90;
inline constexpr double kConditionsTop = 70;
inline constexpr int kBoardSide = 6;

struct BoardPlacement {
  puzzle::BoardLayout layout;
  // The palette lies above the board.
  double palette_top = 0;
  double palette_height = 0;

  // The board's corner.
  runtime::Vec2 corner() const { return layout.box_of({0, 0}).position(); }
  // 10 below the board's lower edge: the first row of value buttons and the chosen piece.
  double below_field_y() const { return layout.bottom() + 10; }
};

// Centred across the view, its last row 152 above the bottom.
BoardPlacement dots_level_calc_position(int width, int height, runtime::Vec2 view, double safe_top);

}  // namespace tools
