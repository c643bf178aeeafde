#pragma once

#include <bitset>

#include "puzzle/board/piece.h"

namespace puzzle {

// The types whose objects derive from FallingPiece.
inline constexpr std::array kFallingTypes{dots_type::dot, dots_type::bomb, dots_type::stone,    dots_type::pacman,
                                          dots_type::bug, dots_type::key,  dots_type::goal_dot, dots_type::gravity_box};

constexpr bool is_falling(dots_type type) { return std::ranges::find(kFallingTypes, type) != kFallingTypes.end(); }

inline constexpr double kFallSeconds = 0.434;
// A move without bounce: the pacman's step.
inline constexpr double kGlideSeconds = 0.35;

// A piece that gravity moves. Its cell changes at once and its picture follows.
class FallingPiece : public Piece {
 public:
  enum class Motion { bounce, glide };

  bool is_active() const override { return !holder_ && !place().is_shut(); }
  bool is_in_chain() const { return place().chain != nullptr; }

  // Takes the target cell, in place of what was there, and sets out for it.
  void shift_to(CellPos target, Motion motion = Motion::bounce);
  // Takes the target cell, out of a box if need be, and leaves its picture where it is.
  void put_in(CellPos target);
  // Replaces the running move. The tween moves `position`.
  void start_move(runtime::Tween move);
  void stop_moving();
  bool is_moving() const { return move_.is_playing(); }
  // Still on its way: the last bounces of a fall do not count once `note_arrival` has seen it near its row.
  bool is_moving_in_fact() const { return !has_arrived_ && is_moving(); }
  void note_arrival();

  // Vanishes and reappears in the exit, or where it stood if the exit has been taken meanwhile.
  void teleport_to(CellPos exit);
  bool is_teleported() const { return teleport_exit_.has_value(); }
  // The pairs it has gone through since the board was last at rest. It takes none twice, or an exit above its own
  // entrance would keep a column going round for ever.
  std::bitset<10> portals_used;

  // What a gravity box holds. That piece shares the box's cell, is inactive and is not on the grid.
  FallingPiece* held() const { return held_; }
  FallingPiece* holder() const { return holder_; }
  // In place of what it held, which is left without a box or a cell.
  void hold(FallingPiece& piece);

 protected:
  using Piece::Piece;

  // By default `apply_hits`, `step_physics`, then the animation.
  void on_step() override;
  void on_destroy() override;
  // Carries out a teleport.
  void step_physics();

  // For on_spawn: falls into its cell from above when that is how it arrives.
  void drop_in();
  // For the step of a piece that fades to black while a bomb's blast kills it, and for its drawing.
  void step_blackout();
  runtime::Color blacked_out(runtime::Color own) const;

 private:
  void move_to(runtime::Vec2 destination, Motion motion);
  void leave_holder();

  runtime::Tween move_;
  bool has_arrived_ = true;
  std::optional<CellPos> teleport_exit_;
  runtime::Tween teleport_tween_;
  runtime::Tween blackout_;
  FallingPiece* held_ = nullptr;
  FallingPiece* holder_ = nullptr;
};

}  // namespace puzzle
