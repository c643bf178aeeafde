#pragma once

#include "puzzle/board/board.h"

namespace puzzle {

// One gravity pass: every falling piece sets out for the lowest free cell of its column or goes through its portal,
// and a goal dot that rests on its column's foot is collected.
void dots_game_step_optimal(Board& board);

}  // namespace puzzle
