#pragma once

#include "puzzle/board/piece.h"

// The obstacles that spread: each kind takes over one more cell in every turn in which none of it was put out.
namespace puzzle {

class Flame : public Piece {
 public:
  static constexpr int kDepth = -10;

  // The refill has brought it since the last spread of its kind, so it sits out the next.
  bool is_inactive;

 protected:
  explicit Flame(const PieceSetup& setup) : Piece(setup), is_inactive(setup.arrival == Arrival::refill) {}
};

// The virus. Any hit puts it out.
class o_dots_fire_2 : public Flame {
 public:
  static constexpr dots_type kType = dots_type::fire;

  explicit o_dots_fire_2(const PieceSetup& setup) : Flame(setup) {}

 private:
  void on_spawn() override;
  void on_draw() override;
  void on_zero_hp() override;
  void on_destroy_sequence() override;
};

// Any hit puts it out, and leaves a stone in its place.
class o_dots_black_fire : public Flame {
 public:
  static constexpr dots_type kType = dots_type::black_fire;

  explicit o_dots_black_fire(const PieceSetup& setup) : Flame(setup) {}

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_zero_hp() override;
};

// A source of either kind, by its type, that nothing puts out.
class o_dots_fire_spawner : public Piece {
 public:
  static constexpr int kDepth = -3;

  explicit o_dots_fire_spawner(const PieceSetup& setup) : Piece(setup) {}

 private:
  void on_spawn() override;
  void on_draw() override;
};

}  // namespace puzzle
