#pragma once

#include <optional>

#include "runtime/geometry.h"
#include "runtime/input.h"

namespace messenger {

// What fingers do to a full-screen photo: pinch, pan with elastic edges, fling and pull down.
// It is the whole screen that zooms and pans, with the picture lying on it.
class PhotoZoom {
 public:
  explicit PhotoZoom(runtime::Vec2 view_size = {}) : view_size_(view_size) {}

  // The fingers have just let go of a photo that is pinched small or pulled down. Asked before the step.
  bool is_dismissed(const runtime::Pointer& fingers) const;
  void step(const runtime::Pointer& fingers);

  // Where a picture shows that lies in this box at rest.
  runtime::Rect apply(runtime::Rect picture) const;
  // From 0 to 1, while a gesture lets the chat show through.
  std::optional<double> darkness() const;
  bool is_zoomed() const;
  bool is_below_top() const;

 private:
  enum class Gesture { none, drag, pinch };

  void pinch(runtime::Vec2 first, runtime::Vec2 second);
  void drag(runtime::Vec2 finger);
  void settle();
  // The point of the picture under the midpoint stays there.
  void zoom_to(double zoom);
  // The midpoint's movement, damped beyond the pan limits.
  runtime::Vec2 follow(runtime::Vec2 mid_point);
  runtime::Vec2 offset_within_limits() const;
  bool is_pulling() const;

  runtime::Vec2 view_size_;
  Gesture gesture_ = Gesture::none;
  double zoom_ratio_ = 1;
  // Shrinks the picture as it is pulled down.
  double pull_ratio_ = 1;
  runtime::Vec2 offset_;
  double offset_y_before_touch_ = 0;
  runtime::Vec2 mid_point_;
  double finger_distance_ = 0;
  // Takes effect once the finger has lifted.
  runtime::Vec2 fling_;
};

}  // namespace messenger
