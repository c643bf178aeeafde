#pragma once

namespace puzzle {

// How the board and the in-level tutorial talk. Pieces and the level raise these whether or not anyone listens;
// only the tutorial lowers them.
struct TutorialFlags {
  // What a hint may wait for.
  bool is_was_match = false;
  bool is_booster_used = false;
  bool is_chain_was_destroy = false;
  bool is_was_charging_bomb = false;
  bool is_pacman_was_damage = false;
  bool is_was_scanner_hit = false;
  bool is_fingerprint_was_match = false;
  bool is_bomb_was_match = false;
  bool is_signal_was_match = false;
  bool is_gate_was_match = false;

  // What may start a hint.
  bool is_director_dots_square_exists = false;
  bool is_director_square_bomb_explosion = false;
  bool is_director_pacman_square_damage = false;
  bool is_director_scanner_activate = false;
  bool is_director_bugs_explosion = false;
  bool is_director_align_chips = false;

  // Set by the tutorial while it teaches squares: the level then refuses a path that is not closed.
  bool is_loop_required = false;
};

}  // namespace puzzle
