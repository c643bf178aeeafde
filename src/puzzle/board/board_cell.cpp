/*
 * Answers whether a cell's object is of a given kind, with null standing for no.
 */
#include "puzzle/board/board_cell.h"

#include "puzzle/board/falling_piece.h"

namespace puzzle {

Piece* BoardCell::object_if(bool (*has_kind)(dots_type)) const {
  return object && has_kind(object->type) ? object : nullptr;
}

Piece* BoardCell::object_of(dots_type type) const { return object && object->type == type ? object : nullptr; }

// The cast holds as long as `is_falling` names only types built on FallingPiece.
FallingPiece* BoardCell::falling_piece() const {
  return object && is_falling(object->type) ? static_cast<FallingPiece*>(object) : nullptr;
}

}  // namespace puzzle
