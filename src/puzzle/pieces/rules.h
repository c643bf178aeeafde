#pragma once

#include "puzzle/board/board.h"

// The rules that act on all pieces of a type at once, as the level's flow calls them.
namespace puzzle {

// When the level starts: shares the letters of its goal among the bins.
void dots_bins_share_letters(Board& board);

// Puts a bomb whose counter is already 0 into a cell that a loop encloses.
void dots_square_bomb_create(Board& board, CellPos cell);

// A frame of the explosion stage: bombs at 0 light their fuses, and blast once those have run out and no piece is
// still blowing up. True while a bomb is on its fuse or about to blow.
bool dots_bombs_explode(Board& board, bool is_piece_blowing_up);

// A frame of the blowing-up stage: sets off the charge bombs at 0. True while one has yet to blast.
bool dots_charge_bombs_set_off(Board& board);

// A frame of the open-locks stage: opens the locks at 0. True while one is still in the way.
bool dots_locks_open(Board& board);

// At the turn end: one spread step of fire or of black fire.
void dots_fire_generate_new_fire(Board& board, dots_type fire_type);

// At the turn end: completes the groups whose links all hold a signal, and weakens the other signals.
void dots_links_end_turn(Board& board);

}  // namespace puzzle
