#pragma once

#include <optional>

#include "runtime/geometry.h"
#include "shell/pop_up_content.h"

namespace shell {

// How far a body that is taller than its window has been moved up, in unscaled pixels.
struct BodyScroll {
  double offset = 0;
  // The furthest it may go: the part of the body that the window cannot show.
  double range = 0;
};

// How a window stands in one frame.
struct PopUpPose {
  runtime::Rect box;
  double scale = 1;
  double alpha = 1;
  std::optional<int> pressed_choice;
  // Only for a window cut to the screen: its body then scrolls between the caption and the buttons.
  std::optional<BodyScroll> body_scroll;
};

double pop_up_static_width(const PopUp& content);
// The tallest unscaled window that keeps its caption and its buttons on the screen.
double pop_up_tallest_height();
// The choice whose button holds the point.
std::optional<int> pop_up_choice_at(const PopUp& content, runtime::Rect box, runtime::Vec2 point);

// Draws the box with all that is in it, and returns the unscaled height that the content needs, scrolled or not.
double draw_pop_up(const PopUp& content, const PopUpPose& pose);

}  // namespace shell
