#pragma once

#include "puzzle/board/board.h"

namespace puzzle {

// Takes one charge off a charge bomb of the colour: the oldest that is partly charged, else the oldest full one.
void dots_charge_bomb_charge(Board& board, dots_color color);

}  // namespace puzzle
