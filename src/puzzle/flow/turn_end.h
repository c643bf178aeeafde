#pragma once

#include "puzzle/board/board.h"
#include "runtime/tween.h"

namespace puzzle {

// Counts the turn and applies every rule that acts once a turn.
void dots_next_turn(Board& board);

// The heartbeat of the turns counter when few turns are left.
class TurnsCounterPulse {
 public:
  // After each turn.
  void update(runtime::Object& owner, int remain_turns);
  bool is_enabled() const { return beat_.is_playing(); }
  double scale() const { return scale_; }

 private:
  runtime::Tween beat_;
  double scale_ = 1;
};

}  // namespace puzzle
