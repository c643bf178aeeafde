#pragma once

#include "puzzle/board/board.h"

namespace puzzle {

// Makes every piece and special of the board's level, dropping in, and groups the links.
void dots_level_prepare(Board& board);

}  // namespace puzzle
