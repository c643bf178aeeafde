#pragma once

#include <optional>

#include "core/game_phase.h"
#include "puzzle/board/board.h"
#include "puzzle/boosters/boosters.h"
#include "puzzle/flow/gameflow.h"
#include "puzzle/flow/level_end.h"
#include "puzzle/flow/level_start.h"
#include "puzzle/flow/statistic.h"
#include "puzzle/flow/turn_end.h"
#include "shell/header_buttons.h"

namespace shell {
class o_radio_button;
class o_ui_pop_up_window;
}  // namespace shell

namespace puzzle {

class o_booster_bar;

// The one running level. It takes the player's input in its begin step, before the pieces step, and runs the stage
// machine in its end step. It stands behind every piece, so what it draws is the background.
class o_dots_core : public runtime::Object, public core::PuzzleLevel {
 public:
  static constexpr int kDepth = 1;

  o_dots_core(Level level, LevelId level_id, std::optional<TestPlay> test_play_options);

  // Drops the pieces in; play begins when they have come to rest.
  void start();
  bool is_game_starting() const { return is_game_starting_; }
  // The board is idle, the level has not ended and no modal screen is up.
  bool is_waiting_for_player() const;
  // That, and no booster is armed: a touch can draw a path.
  bool is_player_control_available() const;
  bool is_debug_win_on() const;

  // Leaves the player with a move, or else ends the level with a pop-up.
  void ensure_move();

  const LevelId id;
  // Set in the editor's test play.
  const std::optional<TestPlay> test_play;
  Board board;
  Gameflow gameflow;
  LevelEnd ending{*this};
  Boosters boosters{*this};
  LevelStatistic statistic;
  TurnsCounterPulse turns_counter_pulse;
  shell::HeaderButtons header_buttons;

 private:
  void on_create() override;
  void on_destroy() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_draw() override;

  void create_hud();
  void step_navigation();
  void step_touch();
  void step_debug_controls();
  void on_first_rest();
  void on_rest();
  void on_turn_ended();
  void unlock_due_booster();

  bool is_game_starting_ = false;
  bool is_first_rest_to_come_ = true;
  // The finger that is down came down while the player had control.
  bool is_touch_latched_ = false;
  runtime::Ref<o_booster_bar> booster_bar_;
  runtime::Ref<shell::o_ui_pop_up_window> goals_pop_up_;
  runtime::Ref<shell::o_radio_button> debug_win_button_;
};

}  // namespace puzzle
