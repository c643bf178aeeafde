#pragma once

#include <array>
#include <optional>

#include "puzzle/flow/ports.h"
#include "runtime/alarm.h"
#include "runtime/datetime.h"
#include "runtime/ref.h"

namespace puzzle {

class o_dots_core;

inline constexpr int kExtraTurns = 5;
inline constexpr int kExtraTurnsPrice = 9;

// How a level ends: the win and the loss, extra turns, and every way out.
class LevelEnd {
 public:
  explicit LevelEnd(o_dots_core& level);

  // Won, lost or on the way out: input and the booster bar are off. Buying extra turns takes it back.
  bool is_end_game() const { return is_decided_ || leaving_.has_value(); }
  // The W key and the developers' toggle also win.
  bool is_win() const;
  bool is_loose() const;

  // When the board has come to rest: a level that is won or lost ends, and shows its pop-up a moment later.
  void check_end_game();
  // The pop-up of a level that has ended, unless that is up already.
  void show_outcome();
  void show_no_moves();

  // The back button: asks first when leaving would cost a life.
  void try_exit();
  // Slides back to where the player came from.
  void leave(level_result result);

 private:
  void poll();
  void show_win();
  void show_loss();
  void buy_additional_turns();
  // The one exit: reports, hands the result back and destroys the level.
  void exit(level_result result);
  void record_goal_values();
  LevelEndReport report(level_result result) const;

  o_dots_core& level_;
  runtime::Alarm poll_;
  runtime::Datetime time_start_;
  bool is_decided_ = false;
  std::optional<level_result> leaving_;
  runtime::Ref<runtime::Object> pop_up_;
  int extra_turns_count_ = 0;
  decltype(LevelEndReport::goal_values) goal_values_{};
};

}  // namespace puzzle
