#pragma once

#include <vector>

#include "puzzle/board/dot.h"

// Which pieces the others may act on.
namespace puzzle {

// What a blast of either kind finds in a cell. Null beside the board, and for pieces that blasts pass over.
Piece* blast_target_at(const Board& board, CellPos cell);

// The dot or key of a cell that is neither shut nor chained: what fire and pacmans feed on. Null beside the board.
Chip* exposed_chip_at(const Board& board, CellPos cell);

// At most `count` living dots, at random, that are active, unchained and without the flask's mark.
std::vector<o_dots_dot*> pick_free_dots(const Board& board, int count);

}  // namespace puzzle
