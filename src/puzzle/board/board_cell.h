#pragma once

#include "puzzle/level/types.h"

namespace puzzle {

class FallingPiece;
class Piece;

// The marks that a move leaves on a cell while it is resolved.
struct MoveMarks {
  bool is_on_path = false;
  // The sides on which a piece of the path lies.
  bool from_above = false;
  bool from_right = false;
  bool from_below = false;
  bool from_left = false;

  bool any() const { return is_on_path || from_above || from_right || from_below || from_left; }
};

// A cell of the running level. A piece takes itself out of its cell at the latest when it is destroyed.
struct BoardCell {
  bool is_hole = false;
  Piece* object = nullptr;

  // The specials that act.
  Piece* iceblock = nullptr;
  Piece* chain = nullptr;
  Piece* lock = nullptr;
  // Switched by the cell's gate.
  bool is_gate_closed = false;

  // The specials that only lie there, for the whole level. A portal's pair number is 0 where there is none.
  bool has_powder = false;
  bool has_dead_pixel = false;
  int portal_in = 0;
  int portal_out = 0;

  MoveMarks marks;

  // Null for a hole and for an empty cell too.
  Piece* object_if(bool (*has_kind)(dots_type)) const;
  Piece* object_of(dots_type type) const;
  FallingPiece* falling_piece() const;

  // Under a lock or a closed gate: nothing there moves or takes a hit.
  bool is_shut() const { return lock || is_gate_closed; }
  // Falling pieces drop past it.
  bool is_space() const { return is_hole || object_if(is_pass); }
  // Holds nothing and is open to a teleport or to fire.
  bool is_vacant() const { return !is_hole && !object && !is_shut(); }
  // A falling piece may come to rest here. Only its own entrance fills a portal's exit.
  bool is_ready_to_place() const { return is_vacant() && portal_out == 0; }
};

}  // namespace puzzle
