/*
 * Moves a list by finger, fling, spring and glide. scroll_ is the real position and scroll_draw_
 * trails behind it, which smooths the picture and leaves a lag that fling turns into speed. Each
 * step handles the finger first, then the pull of a passed border, friction, the glide and the
 * outer limit. Scrolling towards the end lowers the position, so the bottom border never exceeds
 * the top one.
 */
#include "messenger/elastic_scroll.h"

#include <algorithm>
#include <cmath>

#include "runtime/input.h"
#include "runtime/maths.h"

namespace messenger {

using namespace runtime;

namespace {

constexpr double kLongestStretch = 500;
constexpr double kStretchResistance = 0.4;
constexpr double kSpringRate = 0.18;
constexpr double kFrictionBeyondBorder = 0.15;
constexpr double kGlideRate = 0.3;
// A glide that is nearer to its end than this gives way to the finger.
constexpr double kGlideReach = 5;

}  // namespace

void ElasticScroll::set_borders(double top, double bottom) {
  // If the bottom lies above the top in value, the range shrinks to one point: 0 and 40 give 40
  // twice.
  top_border_ = std::max(top, bottom);
  bottom_border_ = bottom;
}

void ElasticScroll::follow_bottom(double top, double bottom) {
  // Taken before the old border is overwritten: from -100 to -160 is a growth of 60.
  const double growth = bottom_border_ - bottom;
  set_borders(top, bottom);
  if (!is_held_) {
    glide_target_ = bottom_border_;
  } else if (scroll_ < bottom_border_ || nearly_equal(bottom_border_, top_border_)) {
    scroll_offset_ += growth;
  }
}

void ElasticScroll::jump_to(double position) {
  // With both positions equal there is no lag, so no fling follows.
  scroll_ = scroll_draw_ = position;
  scroll_velocity_ = 0;
  glide_target_.reset();
}

void ElasticScroll::step(Finger finger) {
  std::optional<double> passed_border;
  if (scroll_ > top_border_ + kTolerance) passed_border = top_border_;
  if (scroll_ < bottom_border_ - kTolerance) passed_border = bottom_border_;
  const int outwards = passed_border ? sign(scroll_ - *passed_border) : 0;

  const bool is_gliding = glide_target_ && std::abs(*glide_target_ - scroll_) >= kGlideReach;
  if (finger == Finger::ignored || is_gliding) {
    // Dropping the hold makes the next touch take a fresh offset.
    is_held_ = false;
  } else if (pointer().is_held) {
    follow_finger(finger, passed_border);
  } else {
    is_held_ = false;
    if (!passed_border && !glide_target_) fling();
  }

  // From 100 beyond the border the spring leaves 82, plus what speed still carries outwards.
  if (passed_border) scroll_ = lerp(scroll_, *passed_border, kSpringRate) + outwards * scroll_velocity_;
  scroll_velocity_ *= 1 - (passed_border ? kFrictionBeyondBorder : feel_.friction);
  glide();
  scroll_ = std::clamp(scroll_, bottom_border_ - kLongestStretch, top_border_ + kLongestStretch);
  scroll_draw_ = lerp(scroll_draw_, scroll_, feel_.smoothing);
}

void ElasticScroll::follow_finger(Finger finger, std::optional<double> passed_border) {
  if (!is_held_) {
    // The offset keeps the list in place under the finger instead of jumping to it.
    scroll_offset_ = scroll_ - pointer().position.y;
    jump_to(scroll_);
    is_held_ = true;
  }
  if (finger != Finger::drags) return;
  scroll_ = pointer().position.y + scroll_offset_;
  // A pull of 100 beyond the border shows as 60.
  if (passed_border) scroll_ = lerp(scroll_, *passed_border, kStretchResistance);
}

// The drawn position lags behind by an amount that tells how fast the finger moved.
void ElasticScroll::fling() {
  const double lag = scroll_ - scroll_draw_;
  if (nearly_equal(lag, 0)) return;
  // The speed is taken from the lag once; later steps reuse it while friction wears it down.
  if (nearly_equal(scroll_velocity_, 0)) scroll_velocity_ = std::abs(lag) * feel_.fling;
  scroll_ += sign(lag) * scroll_velocity_;
}

void ElasticScroll::glide() {
  if (!glide_target_) return;
  scroll_velocity_ = 0;
  // Covers 30 percent of the remaining way each step: 100, 70, 49.
  scroll_ = lerp(scroll_, *glide_target_, kGlideRate);
  if (nearly_equal(scroll_, *glide_target_)) glide_target_.reset();
}

}  // namespace messenger
