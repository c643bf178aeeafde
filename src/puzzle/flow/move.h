#pragma once

#include <vector>

#include "puzzle/board/board.h"

namespace puzzle {

// Turns the path that the finger has let go of into hits on the board, and empties it.
// False when it was no move: a single piece, or an open path while the tutorial asks for a loop.
bool dots_resolve_path(Board& board);

// The dots, keys and pacmans that the board's closed path encloses. It scans columns rather than flooding, so in a
// tall loop that is not convex it can take a piece that lies outside.
std::vector<Piece*> dots_square_get_internal_dots(const Board& board);

}  // namespace puzzle
