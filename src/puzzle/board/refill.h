#pragma once

#include <vector>

#include "puzzle/board/board.h"

namespace puzzle {

// Fills the free cells that can be reached from the top of each column: from the level's piles first, then with dots.
class Refill {
 public:
  explicit Refill(Board& board) : board_(board) {}

  // One pass.
  void run();
  void note_board_at_rest() { pile_pieces_since_rest_ = 0; }

 private:
  void find_places();
  void place_batch(pile_key key);
  void place_pile_piece(pile_key key);

  Board& board_;
  std::vector<CellPos> places_;
  // The share of a piece that a pile still owes.
  PerPile<double> carried_;
  int pile_pieces_since_rest_ = 0;
};

}  // namespace puzzle
