#pragma once

#include <string_view>

#include "puzzle/board/refill.h"

namespace puzzle {

enum class gameflow_stage {
  new_turn,
  idle,  // the only stage in which the player may act
  hit,
  blowing_up,
  charge_destroy,
  falling,
  explosion,
  open_locks,
};

std::string_view gameflow_stage_string(gameflow_stage stage);

// Sequences all that happens on the board between two moves, one stage a frame. It runs in the end step: a hit
// that one stage deals has been taken, in the piece's own step, by the time the next stage looks.
class Gameflow {
 public:
  // What a frame has brought that concerns the level beyond its board.
  enum class Event {
    none,
    turn_ended,
    // The first idle frame since the start, a turn end or a booster's hit.
    came_to_rest,
  };

  Gameflow(Board& board, bool is_delayed_destroy_enabled)
      : board_(board), refill_(board), is_delayed_destroy_enabled_(is_delayed_destroy_enabled) {}

  Event step();
  gameflow_stage stage() const { return stage_; }
  bool is_idle() const { return stage_ == gameflow_stage::idle; }

  // Both hand the hits just dealt to the machine; only a move ends the turn afterwards.
  void resolve_move();
  void resolve_booster_hit();

 private:
  Event step_new_turn();
  Event step_idle();
  gameflow_stage step_hit();
  gameflow_stage step_blowing_up();
  gameflow_stage step_charge_destroy();
  gameflow_stage step_falling();
  gameflow_stage step_explosion();

  bool is_gravity_held() const;
  gameflow_stage stage_after_settling() const;

  Board& board_;
  Refill refill_;
  bool is_delayed_destroy_enabled_;
  // The level begins with its pieces dropping in.
  gameflow_stage stage_ = gameflow_stage::falling;
  bool is_player_moved_in_this_turn_ = false;
  bool is_rest_announced_ = false;
};

}  // namespace puzzle
