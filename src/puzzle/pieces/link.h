#pragma once

#include <vector>

#include "puzzle/board/piece.h"
#include "runtime/alarm.h"
#include "runtime/ref.h"

namespace puzzle {

// A panel that holds a signal for a few turns after a hit. Links that touch go together, once all hold one.
class o_dots_link : public Piece {
 public:
  static constexpr dots_type kType = dots_type::link;
  static constexpr int kDepth = -6;
  static constexpr int kFullSignal = 3;

  explicit o_dots_link(const PieceSetup& setup);

  // The signal.
  int progress() const { return progress_; }
  // Its group is complete: all its links run their signals up, glow together and go.
  void complete(const std::vector<Piece*>& group);
  void on_turn_end() override;

 private:
  void on_spawn() override;
  void on_step() override;
  void on_draw() override;
  void on_hit() override;
  void on_destroy_sequence() override;
  void step_sync();

  int progress_ = 0;
  // Only while the signals are running up.
  std::vector<runtime::Ref<o_dots_link>> syncing_group_;
  double sync_progress_ = 0;
  // Steps of the signal a second.
  double sync_speed_ = 3;
  runtime::Alarm glow_{*this};
};

}  // namespace puzzle
