#pragma once

#include <span>

#include "puzzle/level/types.h"

namespace puzzle {

inline constexpr double kUnusedThreshold = -1;

// What steers the colours of new dots at one number of free cells. Files hold its values to two decimals.
struct ratio_column {
  // The number of free cells.
  double threshold = kUnusedThreshold;
  // The chance that a new dot continues a line or a square; the reduced one holds after a loop or a colour hit.
  double reduced_link_ratio = 0;
  double link_ratio = 0;
  // The chance that such a dot completes a square rather than a line.
  double reduced_square_ratio = 0;
  double square_ratio = 0;
  // A colour is handed out only while its bag is above 0.
  PerColor<double> bags;

  friend bool operator==(const ratio_column&, const ratio_column&) = default;
};

// The values at a number of free cells, blended between the column with the lowest threshold and its partner.
// There must be at least one column.
ratio_column dots_flexible_ratio_at(std::span<const ratio_column> columns, int free_cells);

}  // namespace puzzle
