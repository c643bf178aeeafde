#pragma once

#include <optional>

#include "puzzle/level/grid.h"
#include "runtime/geometry.h"

namespace puzzle {

inline constexpr double kDotsRadius = 19;
// From one cell's centre to the next.
inline constexpr double kCellSpacing = 4 * kDotsRadius;
// Puzzle art is drawn on a 128 px cell; this scale makes it fill a cell of the board.
inline constexpr double kArtScale = kCellSpacing / 128;

// Where a board lies in the view.
struct BoardLayout {
  // The centre of cell (0, 0).
  runtime::Vec2 origin;
  int width = 0;
  int height = 0;

  static BoardLayout centred_in_view(int width, int height);

  runtime::Vec2 centre_of(CellPos cell) const { return origin + runtime::Vec2{cell.x, cell.y} * kCellSpacing; }
  runtime::Rect box_of(CellPos cell) const {
    return runtime::Rect::around(centre_of(cell), {kCellSpacing, kCellSpacing});
  }
  // Nothing beside the board.
  std::optional<CellPos> cell_at(runtime::Vec2 point) const;
  double top() const { return origin.y - kCellSpacing / 2; }
  double bottom() const { return top() + height * kCellSpacing; }
};

}  // namespace puzzle
