#include "puzzle/flow/level_core.h"

#include <utility>

#include "core/debug.h"
#include "core/display.h"
#include "core/sounds.h"
#include "platform/device.h"
#include "puzzle/board/hole_tiles.h"
#include "puzzle/board/palette.h"
#include "puzzle/board/preparation.h"
#include "puzzle/boosters/booster_bar.h"
#include "puzzle/boosters/unlock.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/flow/goals_pop_up.h"
#include "puzzle/flow/move.h"
#include "puzzle/hud/debug_read_out.h"
#include "puzzle/hud/layers.h"
#include "puzzle/hud/top_bar.h"
#include "puzzle/pieces/factory.h"
#include "puzzle/pieces/rules.h"
#include "puzzle/tutorial/controller.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/sprite.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/back_button.h"
#include "shell/pop_up.h"
#include "shell/widgets.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Color kBackground{254, 254, 254};
constexpr Color kGrayBackground{166, 166, 166};
// The folder of the board's art. Pieces, tiles, ice and effects take turns all over the board, so they share
// textures.
constexpr std::string_view kBoardArt = "puzzle";

// What the tutorial of the first levels wants to hear of a turn that has ended.
void tell_tutorial_of_turn(Board& board, LevelId id) {
  if (id == LevelId{1, 1} || id == LevelId{1, 2}) {
    board.tutorial.is_director_dots_square_exists = !dots_get_list_of_available_square(board).empty();
  } else if (id == LevelId{5, 1} && board.goals.current_turn() == 2) {
    board.tutorial.is_director_align_chips = true;
  }
}

}  // namespace

o_dots_core::o_dots_core(Level level, LevelId level_id, std::optional<TestPlay> test_play_options)
    : id(level_id),
      test_play(std::move(test_play_options)),
      board(std::move(level), dots_piece_create),
      gameflow(board, !test_play || test_play->is_delayed_destroy_enabled),
      statistic(id) {}

void o_dots_core::on_create() {
  sprite_folder_share_textures(kBoardArt);
  header_buttons.left = {.icon = shell::HeaderIcon::back_arrow,
                         .tint = shell::HeaderTint::accent,
                         .action = {*this, [](o_dots_core& level) { level.ending.try_exit(); }}};
  create_hud();
  debug_win_button_ = shell::ui_radio_button_create({10, core::screen_shift_top() + 100}, "WIN", false);
  debug_win_button_->visible = core::debug_is_debug_mode();

  if (test_play) {
    start();
  } else {
    goals_pop_up_ = shell::ui_show_pop_up(dots_goals_pop_up(board.goals, id.variant, {*this, &o_dots_core::start}));
  }
}

void o_dots_core::create_hud() {
  create<o_layer_chain_line>(o_layer_chain_line::kDepth, board);
  create<o_layer_labels>(o_layer_labels::kDepth, board);
  create<o_level_top_bar>(o_layer_labels::kDepth, board, header_buttons, turns_counter_pulse);
  booster_bar_ = create<o_booster_bar>(o_layer_labels::kDepth, *this);
}

void o_dots_core::on_destroy() {
  destroy_all<BoardObject>();
  debug_win_button_.destroy();
}

void o_dots_core::start() {
  if (is_game_starting_) return;
  dots_level_prepare(board);
  dots_bins_share_letters(board);
  core::log("Начали!");
  is_game_starting_ = true;
}

bool o_dots_core::is_waiting_for_player() const {
  return gameflow.is_idle() && !ending.is_end_game() && !shell::is_pop_up_showed();
}

bool o_dots_core::is_player_control_available() const { return is_waiting_for_player() && !boosters.selected(); }

bool o_dots_core::is_debug_win_on() const { return debug_win_button_ && debug_win_button_->is_true; }

void o_dots_core::ensure_move() {
  if (!dots_ensure_move(board)) ending.show_no_moves();
}

void o_dots_core::on_begin_step() {
  core::sound_delay_controller();
  step_navigation();
  if (!is_alive() || !is_game_starting_) return;
  board.begin_frame();
  step_touch();
  boosters.step();
  step_debug_controls();
}

void o_dots_core::step_navigation() {
  shell::ui_header_button_step(header_buttons, *this, core::screen_shift_top());
  // Once play has begun the key leaves an open pop-up alone: the exit question or the loss offer stays until it is
  // answered. Before that it declines the goals.
  const bool is_modal_in_play = is_game_starting_ && shell::is_pop_up_showed();
  if (is_alive() && !is_modal_in_play && shell::is_back_button_pressed(*this)) ending.try_exit();

  // However the goals pop-up is closed, by "Back" or by the back key, the level is left unless it has started.
  const bool is_declined = goals_pop_up_ && goals_pop_up_->state() == shell::o_ui_pop_up_window::State::closing;
  if (!is_game_starting_ && !ending.is_end_game() && (is_declined || !goals_pop_up_)) ending.leave(level_result::left);
}

void o_dots_core::step_touch() {
  const Pointer& touch = pointer();
  // Asking for the finger rather than for its release also ends a path whose release a widget has consumed.
  if (!touch.is_held && dots_resolve_path(board)) gameflow.resolve_move();

  // A finger that stays down through a cascade starts nothing.
  const bool has_control = touch.is_held && is_player_control_available();
  is_touch_latched_ = touch.is_held && (is_touch_latched_ || (touch.is_pressed && has_control));
  board.is_dot_select_allowed = is_touch_latched_ && has_control;
}

void o_dots_core::step_debug_controls() {
  if (debug_win_button_) debug_win_button_->visible = core::debug_is_debug_mode();
  if (core::debug_is_debug_mode() && is_key_pressed(letter_key('T'))) {
    dots_next_turn(board);
    on_turn_ended();
  }
}

void o_dots_core::on_end_step() {
  if (!is_game_starting_) return;
  switch (gameflow.step()) {
    case Gameflow::Event::none: break;
    case Gameflow::Event::turn_ended: on_turn_ended(); break;
    case Gameflow::Event::came_to_rest: on_rest(); break;
  }
}

void o_dots_core::on_rest() {
  // A level that is won needs no further move.
  if (!ending.is_win()) ensure_move();
  ending.check_end_game();
  if (std::exchange(is_first_rest_to_come_, false)) on_first_rest();
}

void o_dots_core::on_first_rest() {
  create<o_dots_tutorial_controller>(o_dots_tutorial_controller::kDepth, *this);
  unlock_due_booster();
}

void o_dots_core::on_turn_ended() {
  turns_counter_pulse.update(*this, board.goals.remain_turns());
  tell_tutorial_of_turn(board, id);
  unlock_due_booster();
}

void o_dots_core::unlock_due_booster() {
  dots_booster_unlock_controller(id, board.goals.current_turn(), *booster_bar_);
}

void o_dots_core::on_draw() {
  draw_rect(view_rect(), dots_palette().is_gray_mode ? kGrayBackground : kBackground);
  dots_autotile_draw_tiles(board.level.grid, board.layout);

  const bool is_read_out_wanted = (test_play && !platform::device().is_phone()) || is_key_held(letter_key('D'));
  if (is_game_starting_ && core::debug_is_debug_mode() && is_read_out_wanted) draw_debug_read_out(board, gameflow);
}

}  // namespace puzzle
