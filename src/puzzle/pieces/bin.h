#pragma once

#include <deque>

#include "puzzle/board/piece.h"
#include "runtime/ref.h"

namespace puzzle {

// Lies in its bin until it is thrown, and then flies off the top of the screen.
class o_dots_bin_letter : public BoardObject {
 public:
  static constexpr int kDepth = -9;

  o_dots_bin_letter(Board& owner, runtime::Vec2 position) : BoardObject(owner), position_(position) {}

  void throw_out(double delay);

 private:
  void on_draw() override;

  runtime::Vec2 position_;
};

// Throws some of its letters at every match next to it, and goes when it is empty.
class o_dots_bin : public Piece {
 public:
  static constexpr dots_type kType = dots_type::bin;
  static constexpr int kDepth = -10;

  explicit o_dots_bin(const PieceSetup& setup) : Piece(setup), letters_per_hit_(setup.entry.number) {}

  void add_letter();
  int letters_left() const { return static_cast<int>(letters_.size()); }

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void drop_letters();

  int letters_per_hit_;
  std::deque<runtime::Ref<o_dots_bin_letter>> letters_;
};

}  // namespace puzzle
