#pragma once

#include "puzzle/board/piece.h"

namespace puzzle {

// Every dot or key of its colour that is scored takes a charge (its hp). At 0 it blasts its row and its column.
class o_dots_charge_bomb : public Piece {
 public:
  static constexpr dots_type kType = dots_type::charge_bomb;
  static constexpr int kDepth = -1;

  explicit o_dots_charge_bomb(const PieceSetup& setup) : Piece(setup) {}

  // Does nothing while charges are left, or a second time.
  void set_off();
  bool is_about_to_blast() const { return stage_ == Stage::counting_in || stage_ == Stage::blowing; }
  void draw_label() const override;

 private:
  enum class Stage { resting, counting_in, blowing, blown };

  void on_spawn() override;
  void on_begin_step() override;
  void on_draw() override;

  void start_blowing();
  void blow_up();

  Stage stage_ = Stage::resting;
  runtime::Tween count_in_;
  double angle_ = 0;
  double blackness_ = 0;
};

}  // namespace puzzle
