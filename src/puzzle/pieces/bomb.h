#pragma once

#include "puzzle/board/falling_piece.h"
#include "runtime/alarm.h"

namespace puzzle {

// Hits run its counter (its hp) down. At 0 it burns a short fuse and blasts the 3 x 3 square around it.
class o_dots_bomb : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::bomb;
  static constexpr int kDepth = -1;

  explicit o_dots_bomb(const PieceSetup& setup) : FallingPiece(setup) {}

  // A frame of the level's explosion stage.
  void advance_explosion(bool is_piece_blowing_up);
  bool is_about_to_explode() const { return stage_ == Stage::fuse || stage_ == Stage::ready; }

  // Made by a closed loop.
  bool is_square_bomb = false;

 private:
  enum class Stage { resting, fuse, ready, exploded };

  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_hit() override;

  void shake();
  void explode();
  void step_exploded();

  Stage stage_ = Stage::resting;
  runtime::Alarm fuse_{*this};
  runtime::Vec2 shake_;
  bool has_sounded_ = false;
};

}  // namespace puzzle
