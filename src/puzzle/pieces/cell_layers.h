#pragma once

#include "puzzle/board/piece.h"

// The specials that lie in a cell while pieces come and go. What they do to those is the board's business.
namespace puzzle {

// Loses a hit point for every dot or key that dies on it.
class o_dots_iceblock : public Piece {
 public:
  static constexpr dots_type kType = dots_type::iceblock;
  // Over blocks but behind dots: seen through its cyan, a yellow dot would pass for a green one.
  static constexpr int kDepth = -4;

  explicit o_dots_iceblock(const PieceSetup& setup) : Piece(setup) {}

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_zero_hp() override;
};

// Powder, which shields the dot that rests on it, or a dead pixel, which changes its colour every turn.
class FloorPatch : public Piece {
 public:
  static constexpr int kDepth = -3;

  explicit FloorPatch(const PieceSetup& setup) : Piece(setup) {}

 private:
  void on_spawn() override;
  void on_draw() override;
};
using o_dots_powder = FloorPatch;
using o_dots_dead_pixel = FloorPatch;

// One end of a pair that carries falling pieces from its entrance to its exit.
class o_dots_portal : public Piece {
 public:
  static constexpr dots_type kType = dots_type::portal;
  static constexpr int kDepth = -1;

  explicit o_dots_portal(const PieceSetup& setup) : Piece(setup), is_in_(setup.entry.flag) {}

  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_draw() override;
  void draw_at_alpha(double opacity) const;

  bool is_in_;
};

}  // namespace puzzle
