/*
 * Swaps one screen for another behind snapshots. A request waits until no pop-up is up; then
 * on_after_draw takes one state a frame: snapshot the old screen and run the action, snapshot the
 * new one, start the tween, and drop both snapshots once it has ended. The old snapshot covers the
 * live screen from the action until the slide starts. The swipe back shares the painter at the
 * end.
 */
#include "shell/slide.h"

#include <utility>

#include "runtime/draw.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/modal.h"
#include "shell/swipe_back.h"

namespace shell {
using namespace runtime;

namespace {

constexpr double kSlideSeconds = 0.5;
// The screen behind moves this many times slower than the one in front.
constexpr double kParallax = 3.5;
constexpr double kDeepestShade = 0.4;

}  // namespace

void o_transition_controller_universal::request(const Ref<Object>& requester, SlideDirection direction, Action action) {
  slide_.stop();
  requester_ = requester;
  direction_ = direction;
  action_ = std::move(action);
  state_ = State::requested;
}

// is_under_way_ is refreshed after drawing, so a request made from rest does not count until its
// frame ends.
bool o_transition_controller_universal::is_transition_in_progress() const {
  const bool is_held_up = state_ == State::requested && is_pop_up_showed();
  return is_under_way_ && !is_held_up;
}

void o_transition_controller_universal::on_after_draw() {
  switch (state_) {
    case State::idle: break;
    case State::requested:
      if (!is_pop_up_showed()) capture_and_run_action();
      break;
    case State::action_done:
      new_screen_ = capture_screen();
      state_ = State::captured;
      break;
    case State::captured: start_sliding(); break;
    case State::sliding:
      if (!slide_.is_finished()) break;
      old_screen_ = new_screen_ = {};
      state_ = State::idle;
      break;
  }
  is_under_way_ = state_ != State::idle;
}

void o_transition_controller_universal::capture_and_run_action() {
  old_screen_ = capture_screen();
  // Set first: the action may open a pop-up, or ask for another slide.
  state_ = State::action_done;
  is_under_way_ = true;
  // Moved into a local, so a request made inside the action can fill action_ without destroying
  // the function that is running.
  const Action action = std::exchange(action_, {});
  if (requester_) action();
}

void o_transition_controller_universal::start_sliding() {
  const double width = view_size().x;
  // Forward runs from the full width to 0, back from 0 to the full width; width - position_ gives
  // the opposite end in both cases.
  position_ = direction_ == SlideDirection::forward ? width : 0;
  slide_ = tween(*this, position_, width - position_, kSlideSeconds, {Ease::quart_in_out});
  state_ = State::sliding;
}

void o_transition_controller_universal::on_draw_gui() {
  if (state_ == State::action_done || state_ == State::captured) {
    draw_surface(old_screen_, {0, 0});
  } else if (state_ == State::sliding && direction_ == SlideDirection::forward) {
    draw_sliding_screens(old_screen_, new_screen_, position_);
  } else if (state_ == State::sliding) {
    draw_sliding_screens(new_screen_, old_screen_, position_);
  }
}

void ui_universal_transition(const Ref<Object>& requester, SlideDirection direction, Action action) {
  if (auto* controller = find<o_transition_controller_universal>()) {
    controller->request(requester, direction, std::move(action));
  }
}

Action slide_action(const Ref<Object>& requester, SlideDirection direction, Action action) {
  return [requester, direction, action = std::move(action)] { ui_universal_transition(requester, direction, action); };
}

bool is_ui_transition_in_progress() {
  const auto* slide = find<o_transition_controller_universal>();
  const auto* swipe = find<o_transition_controller_swipe>();
  return (slide && slide->is_transition_in_progress()) || (swipe && swipe->is_transition_in_progress());
}

// With a width of 700 and front_x at 350, covered is 0.5: the screen behind stands at -100 under a
// shade of 0.2. At front_x 0 it stands at -200 under 0.4, and at 700 it is unmoved and unshaded.
void draw_sliding_screens(const Surface& behind, const Surface& front, double front_x) {
  const double width = view_size().x;
  const double covered = 1 - front_x / width;
  draw_surface(behind, {-width / kParallax * covered, 0});
  draw_rect(view_rect(), {kBlack, kDeepestShade * covered});
  draw_surface(front, {front_x, 0});
}

}  // namespace shell
