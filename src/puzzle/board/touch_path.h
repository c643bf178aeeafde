#pragma once

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// The touch test that every dot, key and pacman runs first in its step: under the finger it starts, joins or closes
// the board's path, or takes the path's last piece back.
void dots_obj_selecting(FallingPiece& piece);

}  // namespace puzzle
