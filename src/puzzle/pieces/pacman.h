#pragma once

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// Joins paths like a dot, and loses as much health as the path is long. In a turn in which nothing hit it, it eats
// a neighbour and grows stronger.
class o_dots_pacman : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::pacman;
  static constexpr int kDepth = -6;

  explicit o_dots_pacman(const PieceSetup& setup) : FallingPiece(setup) {}

  // What will be left after the path that is being drawn.
  int drawed_hp() const;

  void on_move_marked(dots_color match_color) override;
  void on_path_changed() override;
  void on_turn_end() override;
  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_zero_hp() override;
  void on_destroy_sequence() override;

  bool is_selected() const;
  void eat(Piece& prey);

  double label_scale_ = 1;
  runtime::Tween label_tween_;
};

}  // namespace puzzle
