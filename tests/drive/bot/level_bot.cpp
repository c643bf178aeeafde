/*
 * Plays an open level to its end as a player would, through presses, moves and taps. On each pass
 * of the loop it notes the state of the goals and then, if no transition is running, makes the
 * best foreseen move or answers a pop-up, and lets the game run on. A turn count that stands still
 * for too long is reported as an error instead of using up all the frames.
 */
#include "drive/bot/level_bot.h"

#include <fmt/core.h>

#include "core/wallet.h"
#include "drive/bot/forecast.h"
#include "localisation/interface_text.h"
#include "puzzle/board/falling_piece.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/flow/level_end.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "shell/modal.h"
#include "shell/slide.h"

namespace drive {
using namespace runtime;
using namespace puzzle;
namespace {

// The choices that get on with a level. "No" declines extra turns.
constexpr std::string_view kChoices[] = {"%pop_up_start%", "%game_new_booster_pop_up_button%", "%pop_up_ok%",
                                         "%pop_up_no%"};

bool is_ready_for_move(const o_dots_core& level) {
  if (!level.is_game_starting() || !level.is_player_control_available()) return false;
  // A move made while pieces still fall would be planned on a board that is about to change.
  return std::ranges::none_of(kFallingTypes, [&](dots_type type) {
    return level.board.pieces<FallingPiece>(type).any([](const FallingPiece& piece) { return piece.is_moving(); });
  });
}

std::optional<Move> best_move(const Sight& sight) {
  std::optional<Move> best;
  double best_worth = 0;
  for (Move& move : list_moves(sight)) {
    const double worth = worth_of(move, sight);
    // The first move is taken whatever its worth, so the result is empty only if there are no
    // moves. On a tie the earlier one stays.
    if (best && worth <= best_worth) continue;
    best = std::move(move);
    best_worth = worth;
  }
  return best;
}

}  // namespace

// until_frame is compared with the total of frames run, so it is a point in the session and not a
// number of frames to play.
LevelOutcome LevelBot::finish_level(long until_frame) {
  const Ref<o_dots_core> level(find<o_dots_core>());
  if (!level) throw Error("no level is open");

  LevelOutcome outcome;
  int turns_made = 0;
  long last_turn_frame = game_.frames_run();
  while (level && game_.frames_run() < until_frame) {
    const Goals& goals = level->board.goals;
    // Noted on every pass because the goals go away with the level; what is returned is the last
    // state seen.
    outcome = {goals.are_all_done(), level->board.level.conditions.max_turns - goals.remain_turns()};
    // A new turn restarts the patience. The exchange stores the current turn and compares the
    // previous one with it.
    if (std::exchange(turns_made, goals.current_turn()) != goals.current_turn()) last_turn_frame = game_.frames_run();
    if (game_.frames_run() - last_turn_frame > support::Session::kPatienceFrames) {
      throw Error(fmt::format("level {} is stuck after turn {}, in the stage {}", level->id.to_string(), turns_made,
                              gameflow_stage_string(level->gameflow.stage())));
    }

    if (!shell::is_ui_transition_in_progress()) {
      if (is_ready_for_move(*level)) {
        make_move(*level);
      } else if (shell::is_pop_up_showed()) {
        answer_pop_up();
      }
    }
    game_.wait();
  }
  return outcome;
}

void LevelBot::make_move(const o_dots_core& level) {
  const std::optional<Move> move = best_move(look_at(level.board));
  // Taken before the press, so the picture shows the board that the move was chosen for.
  if (!pictures_.empty()) game_.screenshot(fmt::format("{}-{:02}.png", pictures_, level.board.goals.current_turn()));
  if (!move) return;
  const BoardLayout layout = level.board.layout;
  game_.press(layout.centre_of(move->cells.front()));
  for (std::size_t i = 1; i < move->cells.size(); ++i) game_.move(layout.centre_of(move->cells[i]));
  // The path is drawn in one stroke from its first cell, and letting go completes it.
  game_.release();
}

// A tap on a window that is still opening is lost, and the next call repeats it.
void LevelBot::answer_pop_up() {
  const std::vector<DrawnText> texts = game_.texts();
  // The order is the order of preference. "Yes" goes in just before "No", so turns are bought when
  // the coins suffice and declined otherwise.
  std::vector<std::string_view> keys(std::begin(kChoices), std::end(kChoices));
  // The offer of extra turns after a loss is the only pop-up of a level that says "Yes" unasked.
  if (buys_extra_turns_ && core::wallet().player_coins >= kExtraTurnsPrice) keys.insert(keys.end() - 1, "%pop_up_yes%");
  for (const std::string_view key : keys) {
    // Windows are known by the text they draw, so a key must first be turned into the wording of
    // the current language.
    const auto choice = std::ranges::find(texts, localisation::language_interface_get_string(key), &DrawnText::text);
    if (choice != texts.end()) return game_.tap(choice->box.centre());
  }
}

}  // namespace drive
