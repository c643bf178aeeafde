/*
 * Follows a drag from the left edge of an open chat. The first drag event that is clear enough
 * settles the gesture as a scroll or a swipe, and a swipe paints both screens into surfaces.
 * on_step then moves the front one with the pointer, and after release lets it glide to 0 or to
 * the full width, where the chat's end action runs.
 */
#include "shell/swipe_back.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/marks.h"
#include "shell/modal.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;

namespace {

constexpr double kZoneWidth = 120;
constexpr double kSwipeTravel = 5;
constexpr double kScrollTravel = 1;
// Letting go beyond this share of the width completes the swipe.
constexpr double kCompletingShare = 0.4;
constexpr double kArrivalDistance = 3;
constexpr double kGlideRate = 0.25;
constexpr double kSmoothingRate = 0.4;

ChatView* chat_that_allows_swipe() {
  auto* chat = find<ChatView>();
  return chat && !chat->is_photo_showed() && !is_pop_up_showed() ? chat : nullptr;
}

// Angles count up from 0 at the right to 90 straight up. A drag 10 right and 30 up is about 72,
// and 10 right and 30 down about 288; both scroll.
bool is_steep(const Drag& drag) {
  const double angle = direction(drag.start, drag.position);
  const bool is_upwards = angle >= 65 && angle <= 90;
  const bool is_downwards = angle >= 275 && angle <= 300 && std::abs(drag.position.y - drag.start.y) > kScrollTravel;
  return is_upwards || is_downwards;
}

bool is_rightwards(const Drag& drag) { return drag.position.x - drag.start.x > kSwipeTravel; }

Surface paint_screen(const std::function<void()>& painter) {
  return paint_surface(view_size(), [&] {
    draw_rect(view_rect(), kWhite);
    if (painter) painter();
  });
}

}  // namespace

void o_transition_controller_swipe::on_drag(const Drag& drag) {
  ChatView* chat = chat_that_allows_swipe();
  if (!chat || gesture_ != Gesture::undecided) return;
  if (is_steep(drag)) {
    gesture_ = Gesture::scrolling;
    return;
  }
  const SwipeBack swipe = chat->swipe_back();
  if (!is_rightwards(drag) || !Rect(0, 0, kZoneWidth, swipe.zone_height).contains(drag.start)) return;

  // Has to come before the new surfaces and action are stored, since it empties them along with
  // what an earlier swipe left.
  come_to_rest();
  gesture_ = Gesture::swipe;
  front_ = paint_screen(swipe.paint_front);
  behind_ = paint_screen(swipe.paint_behind);
  end_action_ = swipe.end_action;
}

void o_transition_controller_swipe::on_drag_end(const Drag& /*drag*/) {
  const double width = view_size().x;
  // With a width of 700, letting go beyond 280 completes the swipe. Otherwise the target stays 0
  // and the screen glides back.
  if (gesture_ == Gesture::swipe && transition_x_ > width * kCompletingShare) transition_x_target_ = width;
  gesture_ = Gesture::undecided;
}

void o_transition_controller_swipe::on_step() {
  if (!chat_that_allows_swipe()) {
    // A frozen swipe would keep a pop-up waiting for ever, so it is called off for the rest of the drag.
    if (gesture_ == Gesture::swipe) gesture_ = Gesture::scrolling;
    come_to_rest();
    return;
  }
  const bool is_dragged = gesture_ == Gesture::swipe;
  transition_x_ =
      is_dragged ? std::max(0.0, pointer().position.x) : lerp(transition_x_, transition_x_target_, kGlideRate);
  // The drawn position trails the real one, closing 40% of the gap each step.
  transition_x_smoothed_ = lerp(transition_x_smoothed_, transition_x_, kSmoothingRate);
  is_transition_in_progress_ = std::abs(transition_x_ - transition_x_target_) >= kArrivalDistance;
  if (is_dragged || is_transition_in_progress_) return;

  // Taken out before come_to_rest clears the target and the action, so the action runs with the
  // transition already over.
  const Action arrival = transition_x_target_ > 0 ? end_action_ : Action();
  come_to_rest();
  arrival();
}

void o_transition_controller_swipe::come_to_rest() {
  transition_x_ = transition_x_smoothed_ = transition_x_target_ = 0;
  is_transition_in_progress_ = false;
  front_ = behind_ = {};
  end_action_ = {};
}

void o_transition_controller_swipe::on_draw_gui() {
  if (is_transition_in_progress_) draw_sliding_screens(behind_, front_, transition_x_smoothed_);
}

}  // namespace shell
