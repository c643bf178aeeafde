/*
 * Gives a stone its entrance, its reaction to hits and its end. Spawning drops and fades it in,
 * while pop_in() adds a growing scale that on_step() watches in order to tell the tutorial. Hits
 * and the final break share one sound, and the goal is credited when the health runs out in a
 * destroy event.
 */
#include "puzzle/pieces/stone.h"

#include "core/sounds.h"
#include "puzzle/pieces/drawing.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kPopOvershoot = 1.3;
constexpr double kPopSeconds = 0.25;
constexpr double kPopSettleSeconds = 0.2;
// The scale from which the tutorial may talk about it.
constexpr double kPopIsSeenAt = 0.9;

}  // namespace

void o_dots_stone::on_spawn() {
  drop_in();
  fade_in();
  animation.open(AnimationSystem::stone);
}

// Grows from 0 to 1.3 in 0.25 s, then settles at 1 within another 0.2 s. The flag has on_step()
// report the moment when the stone is large enough to be noticed.
void o_dots_stone::pop_in() {
  is_from_bug_appear_ = true;
  scale_x = 0;
  tween(*this, scale_x, kPopOvershoot, kPopSeconds).then(scale_x, 1, kPopSettleSeconds, {Ease::elastic_in});
}

void o_dots_stone::on_step() {
  FallingPiece::on_step();
  step_blackout();
  if (is_from_bug_appear_ && scale_x > kPopIsSeenAt) {
    // Lowered at once, so that one pop raises the tutorial's event a single time, even though the
    // scale stays above the threshold.
    is_from_bug_appear_ = false;
    board.tutorial.is_director_bugs_explosion = true;
  }
}

// Any health other than 1 gets no animation or sound here. The animation waits for destroy_delay.
void o_dots_stone::on_hit() {
  if (hp != 1) return;
  animation.start_delayed(Animation::hit, destroy_delay);
  core::sound_arr_play(core::Sfx::stone_destroy);
}

void o_dots_stone::on_zero_hp() {
  if (is_destroy_event) board.goals.add_progress(goal_key::stone);
}

void o_dots_stone::on_destroy_sequence() {
  if (break_apart()) core::sound_arr_play(core::Sfx::stone_destroy);
}

void o_dots_stone::on_draw() { draw_art(animation.sprite(), breakable_frame(*this), blacked_out(kWhite)); }

}  // namespace puzzle
