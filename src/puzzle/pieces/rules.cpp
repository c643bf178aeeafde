#include "puzzle/pieces/rules.h"

namespace puzzle {

void dots_bins_share_letters(Board& /*board*/) {}
void dots_square_bomb_create(Board& /*board*/, CellPos /*cell*/) {}
bool dots_bombs_explode(Board& /*board*/, bool /*is_piece_blowing_up*/) { return false; }
bool dots_charge_bombs_set_off(Board& /*board*/) { return false; }
bool dots_locks_open(Board& /*board*/) { return false; }
void dots_fire_generate_new_fire(Board& /*board*/, dots_type /*fire_type*/) {}
void dots_links_end_turn(Board& /*board*/) {}

}  // namespace puzzle
