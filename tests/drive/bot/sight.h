#pragma once

#include <optional>

#include "puzzle/level/grid.h"
#include "puzzle/level/types.h"

namespace puzzle {
class Board;
}

namespace drive {

struct SeenPiece {
  puzzle::dots_type type = puzzle::dots_type::dot;
  // Nothing for a piece without one, for a block of any colour and for a twin block's broken half.
  std::optional<puzzle::dots_color> color;
  // A twin block's upper right half.
  std::optional<puzzle::dots_color> color_2;
  int hp = 1;
  // A link's signal, a bug's turns.
  int counter = 0;
  bool has_fingerprint = false;
  // Will have another colour after the move.
  bool is_fickle = false;
};

struct SeenCell {
  // A hole is a piece of the type `space`.
  std::optional<SeenPiece> piece;
  int ice = 0;
  int chain = 0;
  bool has_lock = false;
  bool has_closed_gate = false;
  // Shields the dot that rests on it at the end of every turn in which that dot was not hit.
  bool has_powder = false;

  bool is_shut() const { return has_lock || has_closed_gate; }
  bool holds(puzzle::dots_type type) const { return piece && piece->type == type; }
  // The colour of the paths that can run through it.
  std::optional<puzzle::dots_color> path_color() const {
    return piece && is_selectable(piece->type) && !is_shut() ? piece->color : std::nullopt;
  }
};

// What the screen shows of a level. The bot decides from this alone, so it knows nothing of the dots to come.
struct Sight {
  puzzle::Grid<SeenCell> cells;
  puzzle::PerGoal<int> left_to_do;
  // The lesson on the screen asks for a loop.
  bool is_loop_required = false;
};

Sight look_at(const puzzle::Board& board);

}  // namespace drive
