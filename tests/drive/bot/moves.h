#pragma once

#include <vector>

#include "drive/bot/sight.h"

namespace drive {

// A path as the finger draws it. A loop lists its closing cell twice.
struct Move {
  std::vector<puzzle::CellPos> cells;
  bool is_loop = false;
};

// The moves that are allowed, one for each set of cells. A large patch of one colour has too many to list: it gives
// some from each of its dots.
std::vector<Move> list_moves(const Sight& sight);

// The cells that a loop goes round.
std::vector<puzzle::CellPos> enclosed_by(const Move& loop);

}  // namespace drive
