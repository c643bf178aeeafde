#pragma once

#include "puzzle/board/board.h"

namespace puzzle {

// Exchanges the dots of the board at random, each with a flight across the view. Locked dots stay; dots in gravity
// boxes take part while their boxes stay, and so do chains.
void dots_level_shuffle(Board& board);

}  // namespace puzzle
