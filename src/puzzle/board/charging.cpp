/*
 * Turns the end of a coloured chip into a charge for one bomb, kept as hp that counts down.
 */
#include "puzzle/board/charging.h"

#include "puzzle/board/piece.h"

namespace puzzle {
namespace {

Piece* dots_charge_bomb_find_bomb(const Board& board, dots_color color) {
  Piece* first_full = nullptr;
  for (Piece& bomb : board.pieces(dots_type::charge_bomb)) {
    // A bomb at 0 hp has all its charges; passing it over keeps the count from going negative.
    if (bomb.color != color || bomb.hp == 0) continue;
    if (bomb.hp < bomb.hp_initial) return &bomb;
    if (!first_full) first_full = &bomb;
  }
  return first_full;
}

}  // namespace

void dots_charge_bomb_charge(Board& board, dots_color color) {
  Piece* bomb = dots_charge_bomb_find_bomb(board, color);
  if (!bomb) return;
  --bomb->hp;
  board.tutorial.is_was_charging_bomb = true;
}

}  // namespace puzzle
