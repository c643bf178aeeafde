/*
 * Takes each dialog from waiting through appearing and shown to closing, after which it destroys
 * itself. The step lets a waiting window appear once no other is on screen, and the finished
 * animation opens it to input. Input is handled at the start of the frame, while drawing comes
 * last and measures the content. That height feeds the box, the hit test and the scroll range of
 * the next frame.
 */
#include "shell/pop_up.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/drawing.h"
#include "core/sounds.h"
#include "core/vibration.h"
#include "runtime/input.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/pop_up_layout.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;

namespace {

constexpr double kZoomSeconds = 0.4;
constexpr double kFadeOutSeconds = 0.5;
constexpr double kVeilAlpha = 0.3;
constexpr int kStarburstRays = 20;
constexpr double kStarburstAlpha = 0.1;
constexpr double kStarburstDegreesPerFrame = 0.1;
// How far a scrolled body moves for a notch of the mouse wheel and for an arrow key.
constexpr double kWheelStep = 60;
constexpr double kKeyStep = 120;

}  // namespace

void o_ui_pop_up_window::on_create() {
  if (content_.delay > 0) delay_.arm_seconds(content_.delay);
}

void o_ui_pop_up_window::on_step() {
  if (may_appear()) appear();
}

bool o_ui_pop_up_window::may_appear() const {
  if (state_ != State::waiting || delay_.is_running() || is_ui_transition_in_progress()) return false;
  // This window is waiting too, so it passes its own test. One that is closing still holds up the
  // rest until it is gone. Since appear() changes the state at once, two windows cannot start in
  // the same frame.
  return std::ranges::all_of(all<o_ui_pop_up_window>(),
                             [](const o_ui_pop_up_window* window) { return window->state() == State::waiting; });
}

void o_ui_pop_up_window::appear() {
  state_ = State::appearing;
  animation_ = tween(*this, scale_, 1, kZoomSeconds, {Ease::back_out})
                   .with(alpha_, 1, kZoomSeconds, {Ease::quad_out})
                   .on_finish({*this, [](o_ui_pop_up_window& window) { window.state_ = State::shown; }});
  // The win sound is left to play without the appearing sound over it.
  if (!audio_is_playing(core::sound_arr_get_index(core::Sfx::game_win))) {
    core::sound_arr_play(core::Sfx::ui_shop_appear);
  }
}

// Input is read this early so that no screen beneath sees the release that takes a choice.
void o_ui_pop_up_window::on_begin_step() {
  if (state_ != State::shown) return;
  // Uses the button found in an earlier frame while the pointer was held. This must come before
  // the update below, which would clear it on release.
  if (pointer().is_released && button_pressed_ind_) {
    take_choice(*button_pressed_ind_);
    return;
  }
  scroll_body();
  const bool may_press = pointer().is_held && !body_drag_;
  button_pressed_ind_ = may_press ? pop_up_choice_at(content_, box(), pointer().position) : std::nullopt;
}

// A touch that begins off the buttons drags the body along, and lets no button be taken where it ends.
void o_ui_pop_up_window::scroll_body() {
  // Content 1500 high with room for 1200 gives a range of 300. Without a range the scroll goes
  // back to 0, so content that has become shorter is not left shifted.
  const double range = scroll_range();
  const Pointer& touch = pointer();
  if (!touch.is_held) body_drag_.reset();
  if (range <= 0) {
    body_drag_.reset();
    body_scroll_ = 0;
    return;
  }
  if (touch.is_pressed && !pop_up_choice_at(content_, box(), touch.position)) {
    body_drag_ = BodyDrag{touch.position.y, body_scroll_};
  }
  // Counted from where the drag began, so moving from 600 up to 550 scrolls by 50. Dividing by the
  // scale turns screen distance into content distance.
  if (body_drag_) body_scroll_ = body_drag_->scroll + (body_drag_->touch_y - touch.position.y) / scale_;
  body_scroll_ -= touch.wheel * kWheelStep;
  if (is_key_pressed(Key::down)) body_scroll_ += kKeyStep;
  if (is_key_pressed(Key::up)) body_scroll_ -= kKeyStep;
  body_scroll_ = std::clamp(body_scroll_, 0.0, range);
}

double o_ui_pop_up_window::scroll_range() const { return std::max(0.0, static_height_ - pop_up_tallest_height()); }

void o_ui_pop_up_window::take_choice(int index) {
  // The flag is up just for the length of the action, so code called from it can find this window
  // through pop_up_running_choice. The action may close the window itself, as the close below then
  // does nothing.
  is_running_choice_ = true;
  content_.choices[static_cast<std::size_t>(index)].action();
  is_running_choice_ = false;
  core::vibration_tap();
  close();
  consume_release();
}

void o_ui_pop_up_window::close() {
  if (state_ == State::closing) return;
  state_ = State::closing;
  // Without the stop, an appearing animation cut short could still finish and set the state back
  // to shown.
  animation_.stop();
  animation_ = tween(*this, scale_, 0, kZoomSeconds, {Ease::back_in})
                   .with(alpha_, 0, kFadeOutSeconds, {Ease::quad_out})
                   .on_finish({*this, &o_ui_pop_up_window::destroy});
}

Rect o_ui_pop_up_window::box() const {
  // The height is 0 until the first draw has measured the content, and afterwards it is capped at
  // the tallest that fits.
  const double height = std::min(static_height_, pop_up_tallest_height());
  return Rect::around(view_rect().centre(), Vec2(pop_up_static_width(content_), height) * scale_);
}

void o_ui_pop_up_window::on_draw_gui() {
  if (state_ == State::waiting) return;
  draw_rect(view_rect(), {kBlack, kVeilAlpha * alpha_});
  if (content_.has_starburst) {
    starburst_angle_ = std::fmod(starburst_angle_ + kStarburstDegreesPerFrame, 360);
    core::draw_starburst(view_rect().centre(), kStarburstRays, length(view_size()) / 2, starburst_angle_,
                         {kWhite, kStarburstAlpha * alpha_});
  }
  std::optional<BodyScroll> body_scroll;
  // The content may have shrunk since the scroll was last clamped, so it is limited again for this
  // draw.
  if (const double range = scroll_range(); range > 0) body_scroll = BodyScroll{std::min(body_scroll_, range), range};
  // The box passed in still uses the previous height; the new one is stored once drawing returns
  // it.
  static_height_ = draw_pop_up(content_, {box(), scale_, alpha_, button_pressed_ind_, body_scroll});
}

PopUpRef ui_show_pop_up(PopUp content) {
  return create<o_ui_pop_up_window>(o_ui_pop_up_window::kDepth, std::move(content));
}

void ui_close_pop_up(const PopUpRef& window) {
  if (window) window->close();
}

void ui_dismiss_pop_ups() {
  for (o_ui_pop_up_window* window : all<o_ui_pop_up_window>()) {
    // A window that is still waiting closes unseen, since its alpha is 0 and stays there.
    if (!window->content().ignores_back_key) window->close();
  }
}

const o_ui_pop_up_window* pop_up_running_choice() {
  const auto windows = all<o_ui_pop_up_window>();
  const auto running = std::ranges::find_if(windows, &o_ui_pop_up_window::is_running_choice);
  return running == windows.end() ? nullptr : *running;
}

}  // namespace shell
