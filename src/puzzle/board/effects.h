#pragma once

#include "puzzle/board/piece.h"
#include "runtime/alarm.h"
#include "runtime/ref.h"

// Short-lived pictures over the board. Each removes itself.
namespace puzzle {

// The ring that spreads from a piece when a loop of its colour closes.
class o_effect_select_dot : public BoardObject {
 public:
  explicit o_effect_select_dot(Piece& parent_dot);

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  runtime::Ref<Piece> parent_dot_;
  runtime::Vec2 position_;
  runtime::Color color_;
  double scale_ = 0.35;
  double alpha_ = 0.8;
  runtime::Tween life_;
  bool is_shrinking_ = false;
};

// Rings every dot and key of the colour that is not in a shut cell.
void dots_dot_effect_contour_closure(Board& board, dots_color color);

// One cell of a charge bomb's cross. The level waits until none is left.
class o_effect_blowing_up : public BoardObject {
 public:
  static constexpr int kDepth = -69;

  o_effect_blowing_up(Board& owner, CellPos cell, double angle, double delay);

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  runtime::Vec2 position_;
  double angle_;
  double delay_;
  Animator animation_;
};

// The scale that all booster highlights share: it breathes while they show and shrinks when they go.
class BoosterPulse {
 public:
  void restart();
  void fade();
  // Once a frame.
  void step();
  double scale() const { return scale_; }

 private:
  double scale_ = 0;
  double target_ = 0;
  double speed_ = 0.1;
};

// The highlight on a piece that the armed booster may target.
class o_effect_booster_select : public BoardObject {
 public:
  static constexpr int kDepth = -4;

  // The pulse must last as long as the level.
  o_effect_booster_select(Piece& parent_dot, const BoosterPulse& pulse);

  // Goes a quarter of a second later, when the pulse has shrunk.
  void dismiss();

 private:
  void on_draw() override;

  runtime::Ref<Piece> parent_dot_;
  const BoosterPulse& pulse_;
  runtime::Vec2 position_;
  runtime::Color color_;
  runtime::Alarm removal_{*this, [this] { destroy(); }};
};

}  // namespace puzzle
