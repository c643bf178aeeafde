/*
 * Shrinks a level's stars from four times their size onto the cell while they fade in, then pulses
 * the goal percentage and removes itself. While it exists the map takes no input and leaves out
 * the cell's own stars. If the map goes first, it ends without the pulse.
 */
#include "economy/map/star_effect.h"

#include "core/display.h"
#include "core/sounds.h"
#include "economy/map/page.h"
#include "economy/rewards.h"
#include "runtime/maths.h"

namespace economy {
using namespace runtime;

namespace {

constexpr double kFlightSeconds = 1.2;
// When the stars first touch down.
constexpr double kSoundDelay = 0.41;
constexpr double kFadeEasing = 0.06;

}  // namespace

void o_ui_reward_stars::on_create() {
  appear_tween_ = tween(*this, scale_, 1, kFlightSeconds, {Ease::bounce_out});
  core::sound_arr_play(core::Sfx::reward_star, kSoundDelay);
}

void o_ui_reward_stars::on_destroy() { game_reward_n_coins(coin_reward_value_); }

void o_ui_reward_stars::on_step() {
  alpha_ = lerp(alpha_, 1, kFadeEasing);
  if (!map_) return destroy();
  if (!appear_tween_.is_finished()) return;
  map_->pulse_goal_percent();
  destroy();
}

void o_ui_reward_stars::on_draw() {
  if (!map_) return;
  // Placed by the middle of the view, not by the page's x, so the stars meet their cell when its
  // page is centred.
  draw_cell_stars(cell_centre(core::view_w() / 2, level_.index), level_progress().stars(level_), scale_, alpha_);
}

}  // namespace economy
