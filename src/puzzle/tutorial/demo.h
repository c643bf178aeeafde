#pragma once

#include <optional>
#include <vector>

#include "puzzle/board/board.h"
#include "runtime/color.h"

namespace puzzle {

// Shows a move: a frame round its cells, and a line that grows through them again and again.
class TutorialDemo {
 public:
  // One of the board's squares, at random. Nothing when there is none.
  static std::optional<TutorialDemo> of_any_square(const Board& board);
  // The row in which the pacman's level introduces it. Nothing when no path can begin there.
  static std::optional<TutorialDemo> of_pacman_row(const Board& board);

  // Its cells still make a square that the player can close.
  bool is_square_on(const Board& board) const;

  // Once a frame. It fades in or out, and starts from the first cell whenever it comes back.
  void step(bool is_shown, double fade_per_frame);
  void draw(const BoardLayout& layout) const;

  const std::vector<CellPos>& cells() const { return cells_; }
  double alpha() const { return alpha_; }

 private:
  TutorialDemo(const Board& board, std::vector<CellPos> cells);

  std::vector<CellPos> cells_;
  dots_color color_;
  double alpha_ = 0;
  double animation_progress_ = 0;
};

}  // namespace puzzle
