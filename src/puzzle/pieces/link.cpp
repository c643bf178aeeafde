/*
 * Runs a link's signal from hit to removal. A hit fills the signal, and dots_links_end_turn()
 * tests the board's groups once a turn, completing those in which no link is at 0 and weakening
 * the rest. Completed links then leave the turn logic: their steps run the signals up until the
 * whole group is full, and the destroy sequence waits for that and for the glow.
 */
#include "puzzle/pieces/link.h"

#include <algorithm>

#include "core/sounds.h"
#include "puzzle/board/sprites.h"
#include "puzzle/pieces/rules.h"
#include "runtime/maths.h"

namespace puzzle {
using namespace runtime;
namespace {

// Restored after every hit: hits never break a link.
constexpr int kUnbreakableHp = 9999;
// Gained by the run-up speed in a second, in signal steps a second.
constexpr double kSyncAcceleration = 8;
constexpr double kGlowSeconds = 0.5;

// The cast is unchecked, so the piece must be a link, as the members of the link groups are.
o_dots_link& as_link(Piece* piece) { return static_cast<o_dots_link&>(*piece); }

bool holds_signal(Piece* link) { return as_link(link).progress() > 0; }

}  // namespace

o_dots_link::o_dots_link(const PieceSetup& setup) : Piece(setup) { hp = kUnbreakableHp; }

void o_dots_link::on_spawn() { fade_in(); }

void o_dots_link::on_hit() {
  hp = kUnbreakableHp;
  progress_ = kFullSignal;
  board.tutorial.is_signal_was_match = true;
}

// A hit in this turn spares the signal. Hit in turn 1, it stays at 3 there, then drops to 2, 1 and
// 0 at the ends of turns 2, 3 and 4. Completed links are skipped, because step_sync() now owns
// their progress.
void o_dots_link::on_turn_end() {
  if (!is_was_hit && !is_destroyed) progress_ = std::max(progress_ - 1, 0);
  is_was_hit = false;
}

// The group passed in includes this link, so it later waits for itself as well. The fractional
// progress starts from the whole steps reached so far.
void o_dots_link::complete(const std::vector<Piece*>& group) {
  is_destroyed = true;
  sync_progress_ = progress_;
  for (Piece* link : group) syncing_group_.emplace_back(as_link(link));
}

void o_dots_link::on_step() {
  apply_hits();
  if (!syncing_group_.empty()) step_sync();
}

void o_dots_link::step_sync() {
  // A link that was already full skips the run-up and just waits for the others.
  if (progress_ < kFullSignal) {
    sync_progress_ += sync_speed_ / kFramesPerSecond;
    sync_speed_ += kSyncAcceleration / kFramesPerSecond;
    progress_ = std::min(round_to_int(sync_progress_), kFullSignal);
  }
  const auto is_full = [](const Ref<o_dots_link>& link) { return link->progress_ == kFullSignal; };
  // Links step one after another, so a link may see the last one fill up a frame later than that
  // one does.
  if (!std::ranges::all_of(syncing_group_, is_full)) return;
  syncing_group_.clear();
  glow_.arm_seconds(kGlowSeconds);
  core::sound_arr_play(core::Sfx::link_sync);
}

// Holds the removal back during the run-up and the glow. A link destroyed without complete() has
// neither and shrinks at once.
void o_dots_link::on_destroy_sequence() {
  if (syncing_group_.empty() && !glow_.is_running()) shrink_away(kRemovalSeconds);
}

void o_dots_link::on_draw() { draw_art(dots_get_sprite(kType), progress_); }

void dots_links_end_turn(Board& board) {
  auto& groups = board.list_of_links_groups;
  // complete() leaves progress_ alone, so the same test finds the same groups again for the
  // erasure below.
  const auto is_complete = [](const std::vector<Piece*>& group) { return std::ranges::all_of(group, holds_signal); };
  for (const std::vector<Piece*>& group : groups) {
    if (!is_complete(group)) continue;
    for (Piece* link : group) as_link(link).complete(group);
    board.goals.add_progress(goal_key::link);
  }
  std::erase_if(groups, is_complete);
  // Weakening comes after the test, so a signal at 1 still counts in this turn.
  for (o_dots_link& link : board.all<o_dots_link>()) link.on_turn_end();
}

}  // namespace puzzle
