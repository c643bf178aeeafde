#pragma once

#include "puzzle/board/falling_piece.h"
#include "runtime/alarm.h"

namespace puzzle {

// Counts turns down. Any hit removes it; if its count runs out first, it explodes and turns random dots into stones.
class o_dots_bug : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::bug;
  static constexpr int kDepth = -1;

  explicit o_dots_bug(const PieceSetup& setup);

  int turns_left() const { return turns_left_; }
  void on_turn_end() override;
  // An exploding bug holds the board until its stones are down, a killed one for a moment.
  bool is_holding_gravity() const override { return is_timer_over_ || gravity_pause_.is_running(); }
  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_draw() override;
  void on_destroy_sequence() override;
  void start_dying();
  void throw_stones();

  int turns_left_;
  int stones_to_throw_;
  bool is_timer_over_ = false;
  runtime::Alarm gravity_pause_{*this};
};

}  // namespace puzzle
