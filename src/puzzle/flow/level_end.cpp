/*
 * Takes a level from its last move to its removal. When the board rests, check_end_game() decides
 * whether the level is over and arms an alarm; poll() then waits until no pop-up is open, and
 * show_outcome() presents the win or the loss. The answers lead to leave(), which slides away and
 * then calls exit(), or to the purchase of turns, which undoes the decision. is_decided_ and
 * leaving_ together keep the player's input off, and pop_up_ keeps an outcome from being shown
 * twice.
 */
#include "puzzle/flow/level_end.h"

#include <algorithm>

#include "core/debug.h"
#include "core/sounds.h"
#include "core/trusted_time.h"
#include "localisation/interface_text.h"
#include "puzzle/board/piece.h"
#include "puzzle/flow/level_core.h"
#include "runtime/clock.h"
#include "runtime/input.h"
#include "shell/pop_up.h"
#include "shell/slide.h"
#include "shell/strips.h"

namespace puzzle {
using namespace runtime;
using localisation::language_interface_get_string;
namespace {

constexpr double kOutcomeDelaySeconds = 0.7;
constexpr int kPollFrames = 15;
constexpr int kFramesBeforePollingAgain = 60;
// The third purchase and all later ones are reported as one item.
constexpr int kLastNumberedPurchase = 3;

Action leave_action(o_dots_core& level, level_result result) {
  return {level, [result](o_dots_core& self) { self.ending.leave(result); }};
}

// For a pacman goal it is the damage dealt to those that are still on the board.
int goal_value(const Board& board, goal_key goal) {
  if (!is_pacman_color_goal(goal)) return board.goals.progress(goal);
  int damage = 0;
  for (const Piece& pacman : board.pieces(dots_type::pacman)) {
    // A pacman with hp_initial 10 and hp 4 adds 6; one that has left the board adds nothing.
    if (pacman_goal(pacman.color) == goal) damage += pacman.hp_initial - pacman.hp;
  }
  return damage;
}

}  // namespace

LevelEnd::LevelEnd(o_dots_core& level) : level_(level), poll_(level, [this] { poll(); }), time_start_(local_now()) {}

bool LevelEnd::is_win() const {
  return is_key_held(letter_key('W')) || level_.is_debug_win_on() || level_.board.goals.are_all_done();
}

bool LevelEnd::is_loose() const { return level_.board.goals.remain_turns() <= 0; }

void LevelEnd::check_end_game() {
  // Once decided, further rests do not restart the delay; only a purchase or a win that no longer
  // holds clears the flag.
  if (is_decided_ || !(is_win() || is_loose())) return;
  is_decided_ = true;
  poll_.arm_seconds(kOutcomeDelaySeconds);
}

// Goes on for as long as the level has ended, so a pop-up that closed without settling anything comes back.
void LevelEnd::poll() {
  if (shell::is_pop_up_showed()) {
    poll_.arm(kPollFrames);
  } else {
    show_outcome();
  }
}

void LevelEnd::show_outcome() {
  // The shop also gets here through dots_recheck_end(), possibly when nothing is decided or the
  // pop-up is still up.
  if (!is_decided_ || leaving_ || pop_up_) return;
  core::log("win loose check");
  // The win is asked first, so goals met with the very last turn count as won although no turns
  // remain.
  if (is_win()) {
    show_win();
  } else if (is_loose()) {
    show_loss();
  } else {
    // The key that won the level has been let go of: play goes on.
    is_decided_ = false;
    // A rest that finds the level won skips the search for a move, so it is made up for here.
    level_.ensure_move();
    return;
  }
  poll_.arm(kFramesBeforePollingAgain);
}

void LevelEnd::show_win() {
  core::sound_arr_play(core::Sfx::game_win);
  pop_up_ = shell::ui_show_pop_up({.header = language_interface_get_string("%game_win_pop_up_caption%"),
                                   .body = language_interface_get_string("%game_win_pop_up_body%"),
                                   .choices = shell::ok_choice(leave_action(level_, level_result::won)),
                                   .has_starburst = true,
                                   .ignores_back_key = true});
}

void LevelEnd::show_loss() {
  auto choices = shell::no_yes_choices({level_, [](o_dots_core& level) { level.ending.buy_additional_turns(); }});
  // The action passed to no_yes_choices() belongs to "yes"; the first choice, "no", gets its own
  // here and gives the level up as lost.
  choices.front().action = leave_action(level_, level_result::lost);
  pop_up_ = shell::ui_show_pop_up(
      {.header = language_interface_get_string("%game_loose_pop_up_caption%"),
       .body = language_interface_get_string("%game_loose_pop_up_body%", kExtraTurns, kExtraTurnsPrice),
       .choices = std::move(choices)});
}

// This leaves is_decided_ as it is: the open pop-up itself holds input back, and pop_up_ keeps
// show_outcome() from adding a second one. The answer goes straight to exit(), without the slide.
void LevelEnd::show_no_moves() {
  pop_up_ = shell::ui_show_pop_up(
      {.header = language_interface_get_string("%game_loose_no_available_turns_caption%"),
       .body = language_interface_get_string("%game_loose_no_available_turns_body%"),
       .choices = shell::ok_choice({level_, [](o_dots_core& level) { level.ending.exit(level_result::lost); }}),
       .ignores_back_key = true});
}

void LevelEnd::buy_additional_turns() {
  // With too few coins the level stays decided, so the loss offer can come back after the shop.
  if (core::wallet().player_coins < kExtraTurnsPrice) {
    ports().open_coins_shop();
    return;
  }
  // Must come before the count goes up: record_goal_values() does nothing once extra turns have
  // been bought.
  record_goal_values();
  core::player_coins_change(-kExtraTurnsPrice);
  level_.statistic.count_coins(kExtraTurnsPrice);
  level_.board.goals.add_turns(kExtraTurns);
  is_decided_ = false;
  poll_.cancel();
  ++extra_turns_count_;
  const int item_number = std::min(extra_turns_count_, kLastNumberedPurchase);
  ports().report_turns_purchase("add_turns_" + std::to_string(item_number), kExtraTurnsPrice);
}

void LevelEnd::try_exit() {
  if (level_.test_play) {
    exit(level_result::left);
  } else if (leaving_) {
    // Pressing back during the slide repeats the result already chosen, so a won level stays won.
    leave(*leaving_);
  } else if (level_.board.goals.current_turn() == 0 || core::wallet().player_is_endless_lives) {
    leave(level_result::left);
  } else {
    shell::ui_show_pop_up({.header = language_interface_get_string("%game_exit_pop_up_caption%"),
                           .body = language_interface_get_string("%game_exit_pop_up_body%"),
                           .choices = shell::no_yes_choices(leave_action(level_, level_result::lost))});
  }
}

void LevelEnd::leave(level_result result) {
  // Set here rather than in exit(), so that is_end_game() holds throughout the slide: play stays
  // off, and step_navigation() does not ask to leave again in each frame.
  leaving_ = result;
  shell::ui_universal_transition(level_, shell::SlideDirection::back,
                                 {level_, [result](o_dots_core& level) { level.ending.exit(result); }});
}

void LevelEnd::exit(level_result result) {
  if (level_.test_play) {
    level_.destroy();
    level_.test_play->on_exit();
    return;
  }
  // A level left before its first turn is neither recorded nor reported, but its result is still
  // handed back.
  if (level_.board.goals.current_turn() > 0) {
    record_goal_values();
    ports().report_level_end(report(result));
  }
  level_.destroy();
  ports().hand_back(result);
  shell::ui_info_banner_show();
}

// What counts is how far the level's own turns got the player.
void LevelEnd::record_goal_values() {
  if (extra_turns_count_ > 0) return;
  const auto& goals = level_.board.goals.list();
  // Goals beyond the size of the report's array are dropped, and slots without a goal keep their
  // zero.
  for (std::size_t i = 0; i < std::min(goals.size(), goal_values_.size()); ++i) {
    goal_values_[i] = goal_value(level_.board, goals[i]);
  }
}

// Extra turns are given in turns, not purchases, so two purchases make 2 * 5 = 10. The coins spent
// are filled in only for a win; any other result sends -1.
LevelEndReport LevelEnd::report(level_result result) const {
  const LevelStatistic& statistic = level_.statistic;
  const bool is_won = result == level_result::won;
  return {.level = level_.id.to_string(),
          .seconds = static_cast<int>(seconds_between(time_start_, local_now())),
          .shuffle_uses = statistic.uses(core::BoosterType::shuffle),
          .shot_uses = statistic.uses(core::BoosterType::shot),
          .color_hit_uses = statistic.uses(core::BoosterType::color_hit),
          .turns_made = level_.board.goals.current_turn(),
          .extra_turns = extra_turns_count_ * kExtraTurns,
          .is_won = is_won,
          .coins_spent = is_won ? statistic.coins_spent() : -1,
          .coins = core::wallet().player_coins,
          .goal_values = goal_values_,
          .play_hours = core::time_play_hours(),
          .hours_since_first_launch = core::time_hours_since_first_launch()};
}

}  // namespace puzzle
