#pragma once

#include "puzzle/board/piece.h"

// The obstacles that stand fixed in their cells. Blasts and the shot break them all; they differ in what a match does.
namespace puzzle {

// Seconds by which the crack of a block or a box follows the hit.
inline constexpr double kCrackDelay = 0.06;

class Block : public Piece {
 public:
  static constexpr int kDepth = -1;

 protected:
  Block(const PieceSetup& setup, AnimationSystem system) : Piece(setup), system_(system) {}

  void on_spawn() override;
  void on_draw() override;
  void on_hit() override;
  void on_destroy_sequence() override;
  virtual runtime::Color tint() const { return runtime::kWhite; }

 private:
  AnimationSystem system_;
};

// Only a match of its colour hits it, unless its colour is "any".
class o_dots_color_block : public Block {
 public:
  static constexpr dots_type kType = dots_type::color_block;

  explicit o_dots_color_block(const PieceSetup& setup);
  bool is_any_color() const { return is_any_color_; }

  void on_move_marked(dots_color match_color) override;

 private:
  void on_hit() override;
  void on_destroy_sequence() override;
  runtime::Color tint() const override;

  bool is_any_color_;
};

// Any match breaks it, and it gives turns.
class o_dots_turn_block : public Block {
 public:
  static constexpr dots_type kType = dots_type::turn_block;

  explicit o_dots_turn_block(const PieceSetup& setup);

  void draw_label() const override;

 private:
  void on_zero_hp() override;
  runtime::Color tint() const override;

  int turns_;
};

// Armour: no match hits it.
class o_dots_bomb_block : public Block {
 public:
  static constexpr dots_type kType = dots_type::bomb_block;

  explicit o_dots_bomb_block(const PieceSetup& setup) : Block(setup, AnimationSystem::armor_block) {}
};

// Two halves of two colours. A match breaks the half that it touches, if that has its colour.
class o_dots_twin_block : public Piece {
 public:
  static constexpr dots_type kType = dots_type::twin_block;
  static constexpr int kDepth = Block::kDepth;

  struct Half {
    dots_color color = dots_color::red;
    bool is_broken = false;
  };

  explicit o_dots_twin_block(const PieceSetup& setup);

  void on_move_marked(dots_color match_color) override;

  Half lower_left;
  Half upper_right;

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
};

}  // namespace puzzle
