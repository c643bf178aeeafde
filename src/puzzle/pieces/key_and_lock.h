#pragma once

#include "puzzle/board/dot.h"

namespace puzzle {

// A dot that opens a lock when it is scored. Once no lock is left, it turns into a plain dot.
class o_dots_key : public Chip {
 public:
  static constexpr dots_type kType = dots_type::key;
  static constexpr int kDepth = o_dots_dot::kDepth;

  explicit o_dots_key(const PieceSetup& setup) : Chip(setup) {}

  void on_turn_end() override;
  void draw_label() const override;
  void draw_flight() const override;

 private:
  void on_draw() override;
  void on_zero_hp() override;
};

// Shuts its cell until a key has been spent on it (0 hp) and the board has settled.
class o_dots_lock : public Piece {
 public:
  static constexpr dots_type kType = dots_type::lock;
  static constexpr int kDepth = -8;

  explicit o_dots_lock(const PieceSetup& setup) : Piece(setup) {}

  // Does nothing before a key has been spent on it, or a second time.
  void start_opening();
  // The board waits for the first part of the opening only.
  bool is_in_the_way() const;
  void draw_label() const override;

 private:
  void on_spawn() override;
  void on_step() override;
};

}  // namespace puzzle
