/*
 * Runs the reward tab as a state machine that moves on once a step. An idle state is chosen by
 * cooldown, connection and video; a tap then leads through zoom and video, or straight on for a
 * paying player, to spin(), the prize and the cooldown. A watched video enters spin() from
 * outside, through spin_reward_wheel(). The camera follows the zoom after the state has moved, and
 * drawing only reads what steps and tweens have left.
 */
#include "economy/wheel/reward_tab.h"

#include "core/online.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "economy/wheel/wheel_drawing.h"
#include "platform/device.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "services/ad_consent.h"
#include "services/ads.h"
#include "services/purchases.h"
#include "shell/modal.h"

namespace economy {
using namespace runtime;

namespace {

// counter_ starts at 100, so the first jump falls due after 50 steps and the next ones every 150.
constexpr int kJumpIntervalFrames = 150;
constexpr double kJumpScale = 1.3;
constexpr double kButtonRiseSeconds = 0.2;
constexpr double kButtonFallSeconds = 0.8;
constexpr double kPrizeRiseSeconds = 0.45;
constexpr double kPrizeFallSeconds = 1.2;
constexpr double kPrizeRestSeconds = 0.8;
constexpr double kPrizeSoundDelay = 0.86;
constexpr double kFadeSeconds = 0.6;

constexpr double kClosestZoom = 0.3;
constexpr double kZoomSeconds = 1.5;

bool is_connected() { return core::time_is_correct() && core::is_device_online_strict(); }

// Position and size move together, so the view closes in on the hub evenly. For a view 1000 wide,
// progress 0.5 gives 650, halfway between 1000 and 300.
Rect zoomed_view(double progress) {
  const Rect hub = Rect::around(wheel_centre(), view_size() * kClosestZoom);
  return {hub.position() * progress, lerp(view_size(), hub.size(), progress)};
}

}  // namespace

void spin_reward_wheel() {
  if (auto* tab = find<o_menu_reward>()) tab->spin();
}

void o_menu_reward::on_create() { weights_ = wheel_weights(core::wallet()); }

// The camera is not the tab's own: a zoom left in it would stay after the tab is gone.
void o_menu_reward::on_destroy() { camera() = view_rect(); }

void o_menu_reward::on_step() {
  // Off the phone no video is shown, so one is reported as loaded to let idle_state() reach ready.
  if (!platform::device().is_phone()) services::ads_set_loaded(true);
  if (services::is_ads_control_lock()) reset_zoom();
  counter_ = (counter_ + 1) % kJumpIntervalFrames;
  step_state();
  camera() = zoomed_view(shown_zoom());
}

// The order decides what the player sees: a running cooldown shows even offline, and a lost
// connection is named before a missing video. An incorrect clock counts as offline.
o_menu_reward::wheel_state o_menu_reward::idle_state() {
  if (core::timers().reward_cooldown.exists()) return wheel_state::cooldown;
  if (!is_connected()) return wheel_state::offline;
  return services::is_ads_loaded() ? wheel_state::ready : wheel_state::no_video;
}

void o_menu_reward::step_state() {
  switch (current_state_) {
    case wheel_state::decide:
    case wheel_state::no_video:
    case wheel_state::cooldown:
    case wheel_state::offline: current_state_ = idle_state(); break;
    case wheel_state::ready: step_ready(); break;
    case wheel_state::zooming: step_zooming(); break;
    case wheel_state::video: step_video(); break;
    case wheel_state::spinning:
      if (!light_.advance()) pay();
      break;
    case wheel_state::prize:
      if (jump_timeline_.is_finished()) end_prize();
      break;
  }
}

void o_menu_reward::step_ready() {
  if (!is_connected()) {
    current_state_ = wheel_state::offline;
    return;
  }
  // counter_ runs in every state, so a jump that falls due outside ready is skipped, not made up
  // for.
  if (counter_ == 0) {
    jump_timeline_ = tween(*this, jump_, kJumpScale, kButtonRiseSeconds, {Ease::cubic_out})
                         .then(jump_, 1, kButtonFallSeconds, {Ease::back_out});
  }
  if (!pointer().is_released || !spin_button_box().contains(pointer().position) || shell::is_pop_up_showed()) return;
  if (services::in_app_is_paying_player()) return spin();
  zoom_tween_ = tween(*this, zoom_progress_, 1, kZoomSeconds, {Ease::cubic_in_out});
  current_state_ = wheel_state::zooming;
}

void o_menu_reward::step_zooming() {
  if (zoom_tween_.is_playing()) return;
  if (!platform::device().is_phone()) return spin();
  // The state is set before the call, so that a spin() started from within it would not be
  // overwritten.
  current_state_ = wheel_state::video;
  services::ads_show_video(services::AdsType::wheel_spin);
}

// A video that is neither loaded nor on the screen has failed: the wheel comes back and waits for the next.
void o_menu_reward::step_video() {
  if (services::is_ads_loaded() || services::is_ads_control_lock()) return;
  reset_zoom();
  current_state_ = idle_state();
}

void o_menu_reward::spin() {
  // After a zoom off the phone the progress still stands at 1; without the reset the wheel would
  // spin under the black of on_draw_gui().
  reset_zoom();
  reward_ = wheel_draw_sector(weights_);
  light_.start(reward_);
  current_state_ = wheel_state::spinning;
}

void o_menu_reward::pay() {
  wheel_pay_prize(reward_);
  core::timers().reward_cooldown.set(core::kDayLimitSeconds);
  // The whole timeline takes 0.45 + 1.2 + 0.8 + 0.6 = 3.05 seconds, and end_prize() waits for its
  // end. It can take over jump_ because the light has run for more than three seconds' worth of
  // frames, longer than the button's jump of one second.
  jump_timeline_ = tween(*this, jump_, kJumpScale, kPrizeRiseSeconds, {Ease::cubic_out})
                       .then(jump_, 1, kPrizeFallSeconds, {Ease::bounce_out})
                       .then(fade_, 0, kFadeSeconds, {Ease::cubic_in_out, kPrizeRestSeconds});
  core::sound_arr_play(core::Sfx::reward_star, kPrizeSoundDelay);
  current_state_ = wheel_state::prize;
}

// The timeline has left fade_ at 0, so the same value that hid the prize now brings in the
// countdown. The next step finds the new cooldown and leaves decide.
void o_menu_reward::end_prize() {
  tween(*this, fade_, 1, kFadeSeconds, {Ease::cubic_in_out});
  is_was_rewarded_ = true;
  current_state_ = wheel_state::decide;
}

void o_menu_reward::reset_zoom() {
  // Stopped first, since a running tween would go on writing zoom_progress_ after the reset.
  zoom_tween_.stop();
  zoom_progress_ = 0;
}

// The consent screen, which may come before the video, needs the whole view.
double o_menu_reward::shown_zoom() const { return exists<services::o_ui_gdpr>() ? 0 : zoom_progress_; }

void o_menu_reward::on_draw() {
  draw_rect(view_rect(), core::color_chat_bg.current());
  const bool is_lit =
      is_was_rewarded_ || current_state_ == wheel_state::spinning || current_state_ == wheel_state::prize;
  draw_wheel(is_lit ? std::optional(light_.lit_sector()) : std::nullopt);
  draw_hub();
  draw_unlocked_boosters();
}

void o_menu_reward::draw_hub() const {
  switch (current_state_) {
    case wheel_state::decide: break;
    case wheel_state::ready:
    case wheel_state::zooming:
    case wheel_state::video:
      draw_spin_button(jump_);
      if (!services::in_app_is_paying_player()) draw_wheel_description("%menu_reward_description%");
      break;
    case wheel_state::no_video:
    case wheel_state::offline:
      draw_dimmed_spin_button();
      draw_wheel_description(current_state_ == wheel_state::offline ? "%menu_no_internet_pop_up_body%"
                                                                    : "%ads_not_loaded%");
      break;
    case wheel_state::spinning:
    case wheel_state::prize: draw_hub_prize(light_.lit_sector(), jump_, fade_); break;
    case wheel_state::cooldown: draw_hub_countdown(fade_); break;
  }
}

void o_menu_reward::on_draw_gui() {
  if (shown_zoom() > 0) draw_rect(view_rect(), {kBlack, shown_zoom()});
}

}  // namespace economy
