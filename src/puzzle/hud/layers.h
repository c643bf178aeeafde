#pragma once

#include "puzzle/board/board.h"
#include "runtime/draw.h"
#include "runtime/tween.h"

// What is drawn over all pieces.
namespace puzzle {

// One stretch of a path, as the player's line and the tutorial's demonstration draw it.
void draw_chain_line(runtime::Vec2 from, runtime::Vec2 to, runtime::Paint paint);

// The path that the player is drawing.
class o_layer_chain_line : public BoardObject {
 public:
  static constexpr int kDepth = -20;

  explicit o_layer_chain_line(Board& owner) : BoardObject(owner) {}

 private:
  void on_draw() override;
};

// The numbers, marks and covers of pieces, and the colour hit's flash. The bars share its depth and are made after
// it, which puts them on top.
class o_layer_labels : public BoardObject {
 public:
  static constexpr int kDepth = -30;

  explicit o_layer_labels(Board& owner) : BoardObject(owner) {}

  void flash();

 private:
  void on_draw() override;

  double flash_alpha_ = 0;
  runtime::Tween flash_;
};

}  // namespace puzzle
