#pragma once

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// The star that has to be brought down. Nothing hits it: gravity brings it to 0 hp at the foot of its column.
class o_dots_goal_dot : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::goal_dot;
  static constexpr int kDepth = -5;

  explicit o_dots_goal_dot(const PieceSetup& setup) : FallingPiece(setup) {}

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_zero_hp() override;
};

}  // namespace puzzle
