#pragma once

#include "puzzle/board/piece.h"

namespace puzzle {

// Shuts its cell while it is closed. A match next to a closed gate switches every gate of its group.
class o_dots_gate : public Piece {
 public:
  static constexpr dots_type kType = dots_type::gate;
  static constexpr int kDepth = -11;

  explicit o_dots_gate(const PieceSetup& setup) : Piece(setup), group_(setup.entry.number) {}

  bool is_open() const { return !place().is_gate_closed; }
  void on_move_marked(dots_color match_color) override;
  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_step() override;
  void toggle();

  int group_;
};

}  // namespace puzzle
