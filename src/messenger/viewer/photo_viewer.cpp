/*
 * Takes one picture at a time from idle through opening, open and closing, and back to idle. A
 * single progress value, driven by a tween that closing reverses, places the picture between its
 * bubble and the full view, and the finger zoom is laid over that. Each step first ends a finished
 * animation, then takes input, then eases the blackout that the drawing reads. The picture's
 * callbacks run as closing starts and once it has ended.
 */
#include "messenger/viewer/photo_viewer.h"

#include <algorithm>
#include <utility>

#include "core/strings.h"
#include "runtime/draw.h"
#include "runtime/maths.h"
#include "runtime/video.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "story/photos.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr double kOpeningSeconds = 0.45;
constexpr double kBlackoutRate = 0.2;

}  // namespace

void o_ui_photo_controller::show(ViewedPicture picture) {
  if (is_showed()) return;
  picture_ = std::move(picture);
  picture_.name = core::string_replace_all(picture_.name, "\r\n\t", "\n\t");
  sprite_ = story::photo_get_sprite_from_files(picture_.name, picture_.is_video);
  const Vec2 size = sprite_size(sprite_);
  target_ = Rect::around(view_rect().centre(), size * (view_size().x / size.x));

  state_ = State::opening;
  zoom_ = PhotoZoom(view_size());
  open_progress_ = blackout_alpha_ = last_alpha_ = 0;
  scale_tween_ = tween(*this, open_progress_, 1, kOpeningSeconds, {Ease::back_in_out});
}

void o_ui_photo_controller::on_step() {
  if (state_ != State::open && is_showed() && !scale_tween_.is_playing()) finish_animation();
  if (!is_showed()) return;
  if (state_ != State::closing) take_input();

  // The opening tween may run past 1, hence the clamp. The step that begins a close skips this
  // line, so the value of the step before stays as the ceiling for closing_darkness().
  if (state_ != State::closing) last_alpha_ = zoom_.darkness().value_or(std::clamp(open_progress_, 0.0, 1.0));
  const double darkness = state_ == State::closing ? closing_darkness() : last_alpha_;
  blackout_alpha_ = lerp(blackout_alpha_, darkness, kBlackoutRate);
}

void o_ui_photo_controller::finish_animation() {
  if (state_ == State::closing) {
    // Idle comes before the callback, so that a callback which shows another picture is not turned
    // away by show().
    state_ = State::idle;
    picture_.on_closed();
    return;
  }
  state_ = State::open;
  const std::optional<std::string_view> clip = story::photo_find_name(picture_.name);
  is_video_playing_ = picture_.is_video && clip;
  if (is_video_playing_) video_play(*clip);
}

void o_ui_photo_controller::take_input() {
  if (picture_.is_video) {
    if (pointer().is_pressed) close();
    return;
  }
  const bool is_tapped_away = pointer().is_tapped && state_ == State::open && !zoom_.is_zoomed();
  if (is_tapped_away || zoom_.is_dismissed(pointer())) {
    close();
  } else {
    zoom_.step(pointer());
  }
}

void o_ui_photo_controller::close() {
  state_ = State::closing;
  stop_video();
  // Has to be read before the zoom is replaced. The old zoom is worked into the target, so at full
  // progress the picture sets off from exactly where the fingers left it.
  was_pulled_down_ = zoom_.is_below_top();
  target_ = std::exchange(zoom_, PhotoZoom(view_size())).apply(target_);
  scale_tween_.reverse();
  picture_.on_closing();
}

void o_ui_photo_controller::stop_video() {
  if (std::exchange(is_video_playing_, false)) video_stop();
}

Rect o_ui_photo_controller::unzoomed_box() const {
  return {lerp(picture_.box.position(), target_.position(), open_progress_),
          lerp(picture_.box.size(), target_.size(), open_progress_)};
}

// A picture as tall as the screen has no height above it to measure by.
double o_ui_photo_controller::closing_darkness() const {
  const Rect now = unzoomed_box();
  const double remaining = was_pulled_down_ && target_.y > kTolerance ? (now.y - picture_.box.y) / target_.y
                                                                      : (now.w - picture_.box.w) / target_.w;
  // By width, with a bubble of 540 and a target of 1080, halfway gives (810 - 540) / 1080 = 0.25.
  // The upper bound keeps a close from aiming darker than where it began, and the lower one
  // absorbs the tween's overshoot.
  return std::clamp(remaining, 0.0, last_alpha_);
}

void o_ui_photo_controller::on_draw() {
  if (!is_showed()) return;
  draw_rect(view_rect(), {kBlack, blackout_alpha_});
  const Rect box = picture_box();
  const double bubble_radius = picture_.corner_radius * box.w / picture_.box.w;
  draw_sprite_stretched(sprite_, box, {.corner_radius = bubble_radius * (1 - blackout_alpha_)});
}

void ui_show_photo(ViewedPicture picture) {
  if (auto* viewer = find<o_ui_photo_controller>()) viewer->show(std::move(picture));
}

bool is_ui_photo_showed() {
  const auto* viewer = find<o_ui_photo_controller>();
  return viewer && viewer->is_showed();
}

}  // namespace messenger
