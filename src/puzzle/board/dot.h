#pragma once

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// What dots and keys share: they join paths, count for their colour, crack ice, charge bombs and fly off the board
// at a colour hit.
class Chip : public FallingPiece {
 public:
  // Takes the colour-hit booster's blow and, when that kills it, flies off away from the touch.
  void take_color_hit(runtime::Vec2 touch);
  // Called by the label layer while it flies: the chip once more, above the flash.
  virtual void draw_flight() const;

  bool is_destroyed_by_color_hit = false;
  // Its removal is over in a blink: it has been eaten or petrified.
  bool is_fast_destroy = false;

 protected:
  using FallingPiece::FallingPiece;

  // Drops and fades in.
  void on_spawn() override;
  // The touch test, then a falling piece's step.
  void on_step() override;
  void on_move_marked(dots_color match_color) override;
  // Scores its colour, charges a bomb and cracks the ice.
  void on_zero_hp() override;
  void on_destroy_sequence() override;
};

class o_dots_dot : public Chip {
 public:
  static constexpr dots_type kType = dots_type::dot;
  static constexpr int kDepth = -5;

  explicit o_dots_dot(const PieceSetup& setup);

  // Puts the flask's mark on it, with a bounce.
  void flask_effect_appear();
  // Chameleons and dots on dead pixels change colour; dots that rested on powder get their shield.
  void on_turn_end() override;
  void draw_label() const override;

  bool is_rnd_per_turn() const { return color_rule == ColorRule::chameleon; }

  const ColorRule color_rule;
  // Carries the flask's mark.
  bool is_flask_effect = false;
  // Trembles because the shuffle booster is armed.
  bool is_booster_shuffle_effect = false;

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_zero_hp() override;
  void step_trembling();
  double drawn_scale() const { return kArtScale * scale_x * flask_effect_scale_; }

  double flask_effect_scale_ = 1;
  runtime::Tween flask_bounce_;
  double tremble_strength_ = 0;
  runtime::Vec2 tremble_target_;
  runtime::Vec2 tremble_;
};

// The colour-hit booster's blow on every dot and key of the colour that is active and not chained.
void dots_dot_destroy_by_color_hit(Board& board, dots_color color, runtime::Vec2 touch);

}  // namespace puzzle
