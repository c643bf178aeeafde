#pragma once

#include "puzzle/board/piece.h"

namespace puzzle {

// The scanner. Three hits fill it; it then marks random dots, and either starts over or goes.
class o_dots_flask : public Piece {
 public:
  static constexpr dots_type kType = dots_type::flask;
  static constexpr int kDepth = -6;

  explicit o_dots_flask(const PieceSetup& setup);

 private:
  void on_spawn() override;
  void on_draw() override;
  void on_hit() override;
  void on_zero_hp() override;
  void start_over();

  int dots_to_mark_;
  bool is_can_be_destroyed_;
};

}  // namespace puzzle
