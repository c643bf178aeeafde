#pragma once

#include "puzzle/board/piece.h"

namespace puzzle {

// Ties the piece of its cell down, and takes every hit in its place, a layer at a time.
class o_dots_chain : public Piece {
 public:
  static constexpr dots_type kType = dots_type::chain;
  static constexpr int kDepth = -6;

  explicit o_dots_chain(const PieceSetup& setup) : Piece(setup) {}

  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_hit() override;
  void on_destroy_sequence() override;
};

}  // namespace puzzle
