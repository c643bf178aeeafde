#pragma once

#include <memory>

#include "puzzle/board/falling_piece.h"

namespace puzzle {

// Falls with one frozen piece inside, and sets it free when it breaks.
class o_dots_gravity_box : public FallingPiece {
 public:
  static constexpr dots_type kType = dots_type::gravity_box;
  static constexpr int kDepth = -4;

  explicit o_dots_gravity_box(const PieceSetup& setup) : FallingPiece(setup), content_(setup.entry.held) {}

  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_end_step() override;
  void on_draw() override;
  void on_hit() override;
  void on_removed_by_charge_bomb() override { release(); }
  void on_destroy_sequence() override;
  void release();

  // What it is made with; the shuffle may give it another dot.
  std::shared_ptr<const dots_entry> content_;
  bool is_breaking_ = false;
};

}  // namespace puzzle
