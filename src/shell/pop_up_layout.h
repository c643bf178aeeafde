#pragma once

#include <optional>

#include "runtime/geometry.h"
#include "shell/pop_up_content.h"

namespace shell {

// How a window stands in one frame.
struct PopUpPose {
  runtime::Rect box;
  double scale = 1;
  double alpha = 1;
  std::optional<int> pressed_choice;
};

double pop_up_static_width(const PopUp& content);
// The choice whose button holds the point.
std::optional<int> pop_up_choice_at(const PopUp& content, runtime::Rect box, runtime::Vec2 point);

// Draws the box with all that is in it, and returns the unscaled height that the content needs.
double draw_pop_up(const PopUp& content, const PopUpPose& pose);

}  // namespace shell
