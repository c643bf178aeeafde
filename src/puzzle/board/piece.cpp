/*
 * Carries a piece from creation through damage to removal. Hits and blasts are noted first, and
 * `apply_hits` turns them into lost hp in the piece's step. The events then act on pieces at 0 hp:
 * they mark them destroyed and advance a removal timed by `destroy_tween`, one frame per call.
 */
#include "puzzle/board/piece.h"

#include <algorithm>
#include <utility>

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kChargeBombRemovalSeconds = 0.1;

}  // namespace

Piece::Piece(const PieceSetup& setup)
    : BoardObject(setup.board),
      type(setup.entry.type),
      cell(setup.cell),
      color(setup.entry.color),
      position(setup.board.layout.centre_of(setup.cell)),
      hp(setup.entry.hp),
      hp_initial(hp),
      arrival(setup.arrival) {}

void Piece::on_create() {
  board.rosters_[type].add(*this);
  on_spawn();
}

void Piece::on_step() {
  apply_hits();
  animation.step();
}

void Piece::on_destroy() {
  leave_grid();
  board.rosters_[type].remove(*this);
  if (board.path.contains(*this)) board.path.clear();
}

bool Piece::hit(int damage) {
  // Locks and gates are what shuts a cell, so they alone are hit in a shut one.
  if (!is_one_of(type, dots_type::lock, dots_type::gate)) {
    if (!is_active() || place().is_shut()) return false;
    // The chain's `pending_damage` is set directly, because its own `hit` would find the chain in
    // this same cell and be refused too. `is_was_hit` stays as it was on both pieces.
    if (Piece* chain = place().chain) {
      chain->pending_damage = 1;
      return false;
    }
  }
  pending_damage = damage;
  is_was_hit = true;
  return true;
}

void Piece::kill_without_scoring() {
  hp = 0;
  is_destroy_event = false;
}

void Piece::vanish() {
  kill_without_scoring();
  is_destroyed = true;
}

void Piece::leave_grid() {
  BoardCell& here = place();
  for (Piece** slot : {&here.object, &here.iceblock, &here.chain, &here.lock}) {
    if (*slot == this) *slot = nullptr;
  }
}

void Piece::apply_hits() {
  // Both calls write the same `pending_damage`, so the later one wins: one blast of each kind
  // costs 1 hp, not 2, yet `blasts` is 2 and a death counts as a full destroy.
  if (charge_bomb_blasts > 0) hit(charge_bomb_blasts);
  if (bomb_blasts > 0) hit(bomb_blasts);
  const int blasts = bomb_blasts + charge_bomb_blasts;

  if (pending_damage > 0) {
    if (blasts == 0) destroy_delay = 0;
    hp = std::max(hp - std::exchange(pending_damage, 0), 0);
    on_hit();
  }

  // A survivor forgets its blasts, or they would strike again in its next step. A dead piece keeps
  // them, since `event_destroy_by_charge_bomb` tests their count.
  if (hp > 0) {
    bomb_blasts = charge_bomb_blasts = 0;
  } else if (blasts >= 2) {
    is_full_destroy = true;
  }
  if (bomb_blasts > 0) is_blowing_up = true;
}

void Piece::event_zero_hp() {
  if (hp > 0 || is_destroyed) return;
  is_destroyed = true;
  on_zero_hp();
}

bool Piece::event_destroy_by_charge_bomb() {
  if (hp > 0 || charge_bomb_blasts == 0) return true;
  // This makes a later `event_zero_hp` do nothing, so that event must come first for `on_zero_hp`
  // to run.
  is_destroyed = true;
  if (!destroy_tween) {
    destroy_tween = tween(*this, scale_x, 0, kChargeBombRemovalSeconds, {.delay = destroy_delay});
  } else if (destroy_tween.is_finished()) {
    on_removed_by_charge_bomb();
    destroy();
  }
  return false;
}

void Piece::event_destroy() {
  if (is_destroyed) on_destroy_sequence();
}

bool Piece::follow_destroy_tween(double leaves_grid_at) {
  if (destroy_tween.progress() > leaves_grid_at) leave_grid();
  return destroy_tween.is_finished();
}

void Piece::shrink_away(double seconds) {
  if (!destroy_tween) destroy_tween = tween(*this, scale_x, 0, seconds, {.delay = destroy_delay});
  if (follow_destroy_tween()) destroy();
}

bool Piece::break_apart(Animation one_shot, double seconds, double leaves_grid_at) {
  if (!destroy_tween) {
    destroy_tween = timer(*this, seconds, destroy_delay);
    animation.start_delayed(one_shot, destroy_delay);
    return true;
  }
  if (animation.is_complete(one_shot)) visible = false;
  // Both the timer and the one-shot must be over, whichever takes longer; `visible` going false
  // records the end of the one-shot.
  if (follow_destroy_tween(leaves_grid_at) && !visible) destroy();
  return false;
}

void Piece::fade_in(double to_alpha) {
  alpha = arrival == Arrival::instant ? to_alpha : 0;
  if (arrival != Arrival::instant) tween(*this, alpha, to_alpha, kFadeInSeconds);
}

void Piece::sync_idle_animation() {
  // A stored function, so the search sees the pieces as they are when it is called; with no other
  // piece idling, the start is frame 0.
  animation.idle_start_frame = [this] {
    for (const Piece& other : board.pieces(type)) {
      if (&other != this && other.animation.current() == Animation::idle) return other.animation.exact_frame();
    }
    return 0.0;
  };
}

void Piece::draw_art(Sprite sprite, int frame, Color tint) const {
  draw_sprite(sprite, position, {.frame = frame, .scale = kArtScale * scale_x, .color = tint, .alpha = alpha});
}

}  // namespace puzzle
