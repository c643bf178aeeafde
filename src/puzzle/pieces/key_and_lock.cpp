/*
 * Links keys to locks in two stages. A scored key hits a random closed lock at once, but the lock
 * stays shut at 0 hp until dots_locks_open starts its animation. The lock then leaves the grid
 * partway through and is destroyed at the end. Keys that outlast the locks become dots of their
 * own colour.
 */
#include "puzzle/pieces/key_and_lock.h"

#include "core/sounds.h"
#include "puzzle/board/palette.h"
#include "puzzle/board/sprites.h"
#include "puzzle/pieces/rules.h"
#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

// Shares of the opening animation.
constexpr double kLockFreesCellAfter = 0.5;
// Later than kLockFreesCellAfter, so that the cell is given up before the board stops waiting.
constexpr double kLockIsAwaitedUntil = 0.6;
constexpr double kLockSoundDelay = 0.25;

// Never one that another key has already been spent on.
void dots_lock_open(const Board& board) {
  // A hit stays in pending_damage until the lock takes it, so two keys scored together choose
  // different locks. With none left, the key opens nothing.
  const auto closed =
      board.pieces(dots_type::lock).those([](const Piece& lock) { return lock.hp > 0 && lock.pending_damage == 0; });
  if (!closed.empty()) chance().pick(closed)->hit();
}

}  // namespace

void o_dots_key::on_zero_hp() {
  Chip::on_zero_hp();
  if (is_destroy_event) dots_lock_open(board);
}

void o_dots_key::on_turn_end() {
  if (hp == 0 || board.has_standing_lock()) return;
  kill_without_scoring();
  const dots_entry dot{.color = color};
  // A key inside a box is replaced there by a loose dot; any other gets its successor in the cell
  // itself.
  if (FallingPiece* box = holder()) {
    box->hold(static_cast<FallingPiece&>(board.create_loose_piece(dot, cell, Arrival::in_place)));
  } else {
    board.create_piece(dot, cell, Arrival::in_place);
  }
}

void o_dots_key::on_draw() { draw_art(dots_get_sprite(dots_type::dot), 0, dots_display_color(color)); }

void o_dots_key::draw_label() const { draw_art(dots_get_sprite(kType)); }

void o_dots_key::draw_flight() const {
  Chip::draw_flight();
  draw_label();
}

void o_dots_lock::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::lock);
}

void o_dots_lock::on_step() {
  Piece::on_step();
  if (animation.progress(Animation::destroy).value_or(0) > kLockFreesCellAfter) leave_grid();
  if (animation.is_complete(Animation::destroy)) destroy();
}

void o_dots_lock::start_opening() {
  // The first test keeps out locks without a key, the second keeps a repeated call from counting
  // the goal again.
  if (hp > 0 || is_destroyed) return;
  is_destroyed = true;
  animation.start(Animation::destroy);
  animation.start(Animation::hide);
  board.goals.add_progress(goal_key::lock);
  core::sound_arr_play(core::Sfx::lock_open, kLockSoundDelay);
}

bool o_dots_lock::is_in_the_way() const {
  // A lock that is not opening has no progress and counts as 1, so the board never waits for one
  // that still needs a key.
  return animation.progress(Animation::destroy).value_or(1) < kLockIsAwaitedUntil;
}

void o_dots_lock::draw_label() const { draw_art(animation.sprite(), animation.frame()); }

// Can be called until it returns false: locks already opening are left alone, and the answer turns
// false when all of them have passed the awaited part.
bool dots_locks_open(Board& board) {
  for (o_dots_lock& lock : board.all<o_dots_lock>()) lock.start_opening();
  return board.all<o_dots_lock>().any([](const o_dots_lock& lock) { return lock.is_in_the_way(); });
}

}  // namespace puzzle
