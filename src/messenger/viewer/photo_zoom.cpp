/*
 * Turns finger positions into a scale and an offset of the whole screen, which are then applied to
 * the picture's box. Each step pinches, drags or settles: the first two move the offset by the
 * midpoint's travel since the step before, and settling draws it back within its limits and lets
 * the fling fade. The offset's height at the last settled step decides whether a later drag pulls
 * the picture down or pans it.
 */
#include "messenger/viewer/photo_zoom.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr double kSmallestZoom = 0.5;
constexpr double kLargestZoom = 5;
constexpr double kLargestRestingZoom = 2.5;
constexpr double kPinchGain = 0.8;
constexpr double kShortestFingerDistance = 50;

// Shares of the way back, in each step.
constexpr double kZoomReturnRate = 0.2;
constexpr double kOffsetReturnRate = 0.13;
// This far beyond a limit the picture no longer follows the finger.
constexpr double kElasticReach = 200;

constexpr double kFlingShare = 0.4;
constexpr double kFlingFading = 0.1;

// A drag that begins this near the top position pulls the picture down instead of panning it.
constexpr double kPullZone = 80;
constexpr double kPullShrinkDistance = 3000;
constexpr double kSmallestPullRatio = 0.75;
constexpr double kPullClearDistance = 500;

double give(double overshoot) { return 1 - std::clamp(overshoot / kElasticReach, 0.0, 1.0); }

}  // namespace

bool PhotoZoom::is_dismissed(const Pointer& fingers) const {
  // Settling clears the gesture on which is_pulling() depends, so after step() a pull could no
  // longer be recognised.
  return !fingers.is_held && (zoom_ratio_ < 1 - kTolerance || (is_pulling() && is_below_top()));
}

void PhotoZoom::step(const Pointer& fingers) {
  if (!fingers.is_held) {
    settle();
  } else if (fingers.second) {
    pinch(fingers.position, *fingers.second);
  } else {
    drag(fingers.position);
  }
}

void PhotoZoom::pinch(Vec2 first, Vec2 second) {
  const Vec2 middle = lerp(first, second, 0.5);
  const double spread = std::max(distance(first, second), kShortestFingerDistance);
  if (gesture_ != Gesture::pinch) {
    gesture_ = Gesture::pinch;
    mid_point_ = middle;
    finger_distance_ = spread;
  }
  fling_ = {};
  // Taken before zooming, since the damping goes by the limits of the old zoom, and zoom_to()
  // needs the midpoint that this updates.
  const Vec2 movement = follow(middle);
  // Fingers that go from 100 to 150 apart turn a zoom of 1 into 1 + 0.8 * 0.5 = 1.4.
  zoom_to(std::clamp(zoom_ratio_ * (1 + kPinchGain * (spread / finger_distance_ - 1)), kSmallestZoom, kLargestZoom));
  offset_ += movement;
  finger_distance_ = spread;
}

void PhotoZoom::drag(Vec2 finger) {
  if (gesture_ != Gesture::drag) {
    gesture_ = Gesture::drag;
    mid_point_ = finger;
  }
  const Vec2 movement = follow(finger);
  offset_ += movement;
  fling_ = movement * kFlingShare;
  if (is_pulling()) pull_ratio_ = std::clamp(1 - offset_.y / kPullShrinkDistance, kSmallestPullRatio, 1.0);
}

void PhotoZoom::settle() {
  gesture_ = Gesture::none;
  pull_ratio_ = 1;
  offset_ = lerp(offset_, offset_within_limits(), kOffsetReturnRate);
  if (zoom_ratio_ > kLargestRestingZoom) zoom_to(lerp(zoom_ratio_, kLargestRestingZoom, kZoomReturnRate));
  // Stays fixed while a finger is down, so a drag cannot change from pulling to panning midway.
  offset_y_before_touch_ = offset_.y;
  offset_ += fling_;
  fling_ = fling_ * (1 - kFlingFading);
}

void PhotoZoom::zoom_to(double zoom) {
  offset_ = mid_point_ - (mid_point_ - offset_) * (zoom / zoom_ratio_);
  zoom_ratio_ = zoom;
}

// Pulling down meets no resistance.
Vec2 PhotoZoom::follow(Vec2 mid_point) {
  const Vec2 overshoot = offset_ - offset_within_limits();
  // At 100 beyond a side limit the picture moves half as far as the finger.
  const Vec2 movement = (mid_point - mid_point_) * Vec2{give(std::abs(overshoot.x)), give(-overshoot.y)};
  mid_point_ = mid_point;
  return movement;
}

Vec2 PhotoZoom::offset_within_limits() const {
  // On a view 1080 wide, x may run from -1080 to 0 at zoom 2, and from 0 to 540 at zoom 0.5. The
  // far limit changes sides, so the two ends are put in order for the clamp.
  const Vec2 far_limit = view_size_ * (1 - zoom_ratio_);
  const auto within = [](double offset, double limit) {
    return std::clamp(offset, std::min(limit, 0.0), std::max(limit, 0.0));
  };
  return {within(offset_.x, far_limit.x), within(offset_.y, far_limit.y)};
}

Rect PhotoZoom::apply(Rect picture) const {
  // The pull shrinks the size but not the position, so at zoom 1 and a pull ratio of 0.75 a
  // picture that fills a 1080 view needs 135 on its left to stay centred.
  const Vec2 centring{view_size_.x * (1 - pull_ratio_) / 2, 0};
  return {picture.position() * zoom_ratio_ + offset_ + centring, picture.size() * (zoom_ratio_ * pull_ratio_)};
}

std::optional<double> PhotoZoom::darkness() const {
  if (is_pulling()) return std::clamp(1 - offset_.y / kPullClearDistance, 0.0, 1.0);
  if (zoom_ratio_ < 1) return (zoom_ratio_ - kSmallestZoom) / (1 - kSmallestZoom);
  return {};
}

bool PhotoZoom::is_zoomed() const { return !nearly_equal(zoom_ratio_, 1); }

bool PhotoZoom::is_below_top() const { return offset_.y > kTolerance; }

bool PhotoZoom::is_pulling() const { return gesture_ == Gesture::drag && std::abs(offset_y_before_touch_) < kPullZone; }

}  // namespace messenger
