/*
 * Centres a board in the view and finds which cell, if any, lies under a point.
 */
#include "puzzle/board/layout.h"

#include <cmath>

#include "runtime/view.h"

namespace puzzle {
using namespace runtime;

BoardLayout BoardLayout::centred_in_view(int width, int height) {
  // Outer cell centres are one spacing less than the cell count apart: 8 columns span 7 * 76 =
  // 532.
  const Vec2 margin = (view_size() - Vec2{width - 1, height - 1} * kCellSpacing) / 2;
  return {{std::trunc(margin.x), std::trunc(margin.y)}, width, height};
}

std::optional<CellPos> BoardLayout::cell_at(Vec2 point) const {
  const Vec2 cell = (point - box_of({0, 0}).position()) / kCellSpacing;
  // Tested before the cast, which would turn -0.5 into column 0.
  if (cell.x < 0 || cell.y < 0 || cell.x >= width || cell.y >= height) return std::nullopt;
  return CellPos{static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

}  // namespace puzzle
