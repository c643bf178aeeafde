/*
 * Runs a bug's turn count and both its ends. A hit and a count that runs out take the same way
 * through on_destroy_sequence, where `is_timer_over_` picks the animation and decides about the
 * sound and the stones.
 */
#include "puzzle/pieces/bug.h"

#include "core/fonts.h"
#include "core/sounds.h"
#include "puzzle/pieces/drawing.h"
#include "puzzle/pieces/stone.h"
#include "puzzle/pieces/targets.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kGravityPauseSeconds = 0.2;
constexpr int kThrownStoneHp = 2;
constexpr double kLabelScale = 1.24;

}  // namespace

o_dots_bug::o_dots_bug(const PieceSetup& setup)
    : FallingPiece(setup), turns_left_(setup.entry.hp), stones_to_throw_(setup.entry.number) {
  // The entry's hp is the number of turns here, so a bug with 5 lasts 5 turns but falls to one
  // hit.
  hp = 1;
}

void o_dots_bug::on_spawn() {
  drop_in();
  fade_in();
  animation.open(AnimationSystem::bug);
}

void o_dots_bug::on_turn_end() {
  // The count passes 0 once; below it, it goes on without a second explosion.
  if (--turns_left_ != 0) return;
  is_timer_over_ = true;
  // Not through `hit`: no lock or gate saves the player from it.
  pending_damage = 1;
}

void o_dots_bug::on_destroy_sequence() {
  if (break_apart(is_timer_over_ ? Animation::explosion : Animation::destroy)) start_dying();
  if (!is_alive() && is_timer_over_) throw_stones();
}

void o_dots_bug::start_dying() {
  tween(*this, scale_x, 0, kRemovalSeconds, {.delay = destroy_delay});
  // Matters for a bug killed by a hit; an exploding one already holds the board through
  // `is_timer_over_`.
  gravity_pause_.arm_seconds(kGravityPauseSeconds);
  if (is_timer_over_) core::sound_arr_play(core::Sfx::bug_explosion);
}

void o_dots_bug::throw_stones() {
  for (o_dots_dot* dot : pick_free_dots(board, stones_to_throw_)) {
    dot->vanish();
    dot->is_fast_destroy = true;
    // `dot->cell` is still read after `vanish`, for the stone takes the same cell.
    Piece& stone = board.create_piece({.type = dots_type::stone, .hp = kThrownStoneHp}, dot->cell, Arrival::in_place);
    static_cast<o_dots_stone&>(stone).pop_in();
    core::sound_arr_play(core::Sfx::bug_stone);
  }
}

// Its scale is for its number alone: the animations do their own shrinking.
void o_dots_bug::on_draw() {
  draw_sprite(animation.sprite(), position, {.frame = animation.frame(), .scale = kArtScale, .alpha = alpha});
}

void o_dots_bug::draw_label() const { draw_number_on(*this, turns_left_, core::f_counter, kLabelScale * scale_x); }

}  // namespace puzzle
