#pragma once

namespace puzzle {

class Board;
class Gameflow;

// For level designers: the stage, the number of free cells, and what steers the refill's colours at that number.
void draw_debug_read_out(Board& board, const Gameflow& gameflow);

}  // namespace puzzle
