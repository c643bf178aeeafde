#pragma once

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// Falls like a dot, and breaks after one or two matches next to it.
class o_dots_stone : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::stone;
  static constexpr int kDepth = -6;

  explicit o_dots_stone(const PieceSetup& setup) : FallingPiece(setup) {}

  // How a stone that a bug has thrown shows up.
  void pop_in();

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_hit() override;
  void on_zero_hp() override;
  void on_destroy_sequence() override;

  bool is_from_bug_appear_ = false;
};

}  // namespace puzzle
