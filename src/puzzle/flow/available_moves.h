#pragma once

#include <array>
#include <vector>

#include "puzzle/board/board.h"

// The moves that the player could make. Lists run row by row, and a move is listed once for each way to begin it.
namespace puzzle {

// The active dot, key or pacman in a cell; null for any other cell and beside the board.
Piece* selectable_piece_at(const Board& board, CellPos cell);

// Two neighbours of one colour, of which the first is not chained.
using available_pair = std::array<CellPos, 2>;
// Such a pair and the two cells that complete its square, in the order of the loop.
using available_square = std::array<CellPos, 4>;

std::vector<available_pair> dots_get_list_of_available_turns(const Board& board);
std::vector<available_square> dots_get_list_of_available_square(const Board& board);
bool dots_is_new_turn_available(const Board& board);
// Some path that ends in a closed loop of any shape, as the finger would draw it. Empty when there is none.
std::vector<CellPos> dots_find_loop(const Board& board);

// Shuffles, and if need be recolours, a board without a move. False when even that brings none.
bool dots_ensure_move(Board& board);

}  // namespace puzzle
