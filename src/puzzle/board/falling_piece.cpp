/*
 * Moves falling pieces between cells, through portals and into boxes. The grid changes at once
 * while the picture follows: `put_in` enters the piece in its new cell, and a tween then carries
 * `position` there. A teleport takes longer, with `teleport_to` shrinking the piece and
 * `step_physics` moving it over on a later frame. Held pieces are in no cell but share their
 * holder's cell position.
 */
#include "puzzle/board/falling_piece.h"

#include <cmath>
#include <utility>

#include "core/debug.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kDropHeight = 350;
constexpr double kArrivalDistance = 1.5 * kDotsRadius;
constexpr double kTeleportHalfSeconds = 0.15;
constexpr double kBlackoutDelay = 0.1;
constexpr double kBlackoutSeconds = 0.07;

}  // namespace

void FallingPiece::on_step() {
  apply_hits();
  step_physics();
  animation.step();
}

void FallingPiece::on_destroy() {
  // Both ends of the bond are cut, or the survivor would keep a pointer to a destroyed piece.
  leave_holder();
  if (held_) held_->leave_holder();
  Piece::on_destroy();
}

void FallingPiece::drop_in() {
  if (arrival == Arrival::drop || arrival == Arrival::refill) position.y -= kDropHeight;
  move_to(board.layout.centre_of(cell), Motion::bounce);
}

void FallingPiece::put_in(CellPos target) {
  leave_holder();
  leave_grid();
  cell = target;
  // Overwrites the pointer without a check; the teleport tests `is_vacant` first.
  place().object = this;
  if (held_) held_->cell = target;
}

void FallingPiece::shift_to(CellPos target, Motion motion) {
  put_in(target);
  move_to(board.layout.centre_of(target), motion);
}

void FallingPiece::move_to(Vec2 destination, Motion motion) {
  const double seconds = motion == Motion::bounce ? kFallSeconds : kGlideSeconds;
  const Ease ease = motion == Motion::bounce ? Ease::bounce_out : Ease::circ_in_out;
  start_move(tween(*this, position.x, destination.x, seconds, {ease}).with(position.y, destination.y, seconds, {ease}));
}

void FallingPiece::start_move(Tween move) {
  move_.stop();
  move_ = std::move(move);
  has_arrived_ = false;
}

void FallingPiece::stop_moving() { move_.stop(); }

void FallingPiece::note_arrival() {
  // Only the height counts, and the flag then stays set until the next move starts.
  if (std::abs(position.y - board.layout.centre_of(cell).y) < kArrivalDistance) has_arrived_ = true;
  position = {std::floor(position.x), std::floor(position.y)};
}

void FallingPiece::teleport_to(CellPos exit) {
  teleport_exit_ = exit;
  portals_used.set(place().portal_in);
  stop_moving();
  teleport_tween_.stop();
  teleport_tween_ = tween(*this, scale_x, 0, kTeleportHalfSeconds);
}

void FallingPiece::step_physics() {
  if (!teleport_exit_ || is_destroyed || !teleport_tween_.is_finished()) return;
  // The exit may have filled up during the shrinking. Then the piece grows back where it is, and
  // its portal is marked unused again.
  if (board.cells[*teleport_exit_].is_vacant()) {
    put_in(*teleport_exit_);
  } else {
    portals_used.reset(place().portal_in);
  }
  teleport_exit_.reset();
  position = board.layout.centre_of(cell);
  teleport_tween_ = tween(*this, scale_x, 1, kTeleportHalfSeconds);
}

void FallingPiece::hold(FallingPiece& piece) {
  // A piece already held here is let go, not destroyed; it is then in no cell and no box.
  if (held_) held_->leave_holder();
  piece.leave_holder();
  piece.leave_grid();
  piece.cell = cell;
  piece.holder_ = this;
  held_ = &piece;
}

void FallingPiece::leave_holder() {
  if (holder_) std::exchange(holder_, nullptr)->held_ = nullptr;
}

void FallingPiece::step_blackout() {
  if (bomb_blasts == 0 || blackout_) return;
  blackout_ = timer(*this, kBlackoutSeconds, kBlackoutDelay);
  core::log("TWEEN BLOWING UP");
}

Color FallingPiece::blacked_out(Color own) const { return blackout_ ? mix(own, kBlack, blackout_.progress()) : own; }

}  // namespace puzzle
