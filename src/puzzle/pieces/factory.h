#pragma once

#include "puzzle/board/board.h"

namespace puzzle {

// Makes the object of any entry that can stand in a cell, holes aside.
Piece& dots_piece_create(const PieceSetup& setup);

}  // namespace puzzle
