/*
 * Queues input changes and replays them in order at the start of each frame. begin_frame() applies
 * changes until one has to wait, then derives pinches, drags and taps from the resulting pointer.
 * This way a quick press and release, reported together, show up in two successive frames and
 * neither is lost.
 */
#include "runtime/input_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {
// A finger wobbles this far, in view pixels, without dragging.
constexpr double kDragThreshold = 10;
}  // namespace

void InputState::begin_frame() {
  const Pointer last = frame_.pointer;
  // Only lasting state is carried over; presses, releases, gestures, wheel and text start empty.
  frame_ = {.pointer = {.position = last.position, .is_held = last.is_held, .second = last.second},
            .keys_held = frame_.keys_held};
  // The first change that must wait holds back all behind it, of whatever kind, which keeps their
  // order.
  while (!changes_.empty() && std::visit([this](const auto& change) { return apply(change); }, changes_.front())) {
    changes_.pop_front();
  }
  recognise_pinch();
  recognise_drag();
}

// A press or a release keeps its place for the rest of its frame.
bool InputState::apply(const Move& change) {
  if (frame_.pointer.is_pressed || frame_.pointer.is_released) return false;
  frame_.pointer.position = change.position;
  return true;
}

bool InputState::apply(const Button& change) {
  Pointer& pointer = frame_.pointer;
  if (pointer.is_pressed || pointer.is_released) return false;
  // A repeated report of the same state is used up without a second press or release.
  if (pointer.is_held == change.is_down) return true;
  pointer.is_held = pointer.is_pressed = change.is_down;
  pointer.is_released = !change.is_down;
  if (change.is_down) {
    press_position_ = last_drag_position_ = pointer.position;
    may_tap_ = true;
  }
  return true;
}

bool InputState::apply(const SecondFinger& change) {
  frame_.pointer.second = change.position;
  return true;
}

bool InputState::apply(const Scroll& change) {
  frame_.pointer.wheel += change.notches;
  return true;
}

bool InputState::apply(const KeyChange& change) {
  const auto index = static_cast<std::size_t>(change.key);
  // A key changes at most once a frame, though different keys may change in the same one.
  if (frame_.keys_pressed[index] || frame_.keys_released[index]) return false;
  if (frame_.keys_held[index] == change.is_down) return true;
  frame_.keys_held[index] = change.is_down;
  (change.is_down ? frame_.keys_pressed : frame_.keys_released).set(index);
  return true;
}

bool InputState::apply(const std::string& text) {
  frame_.typed += text;
  return true;
}

void InputState::recognise_drag() {
  Pointer& pointer = frame_.pointer;
  if (!pointer.is_held && !pointer.is_released) return;
  // The last drag position stays at the press until the drag starts, so the first delta covers the
  // whole way: a press at 100 that moves to 106 and then 112 starts with a delta of 12.
  const Drag drag{press_position_, pointer.position, pointer.position - last_drag_position_};
  if (!is_dragging_ && distance(drag.start, drag.position) > kDragThreshold) {
    is_dragging_ = true;
    may_tap_ = false;
    frame_.gestures.drag_start = drag;
  }
  if (is_dragging_ && drag.delta != Vec2{}) {
    frame_.gestures.drag = drag;
    last_drag_position_ = drag.position;
  }
  // A release goes through the steps above first, so a fast swipe can start, move and end its drag
  // in a single frame.
  if (!pointer.is_released) return;
  pointer.is_tapped = may_tap_;
  if (std::exchange(is_dragging_, false)) frame_.gestures.drag_end = drag;
}

void InputState::recognise_pinch() {
  const Pointer& pointer = frame_.pointer;
  if (!pointer.is_held || !pointer.second) {
    // Hands over the last pinch once and forgets it; without one, the result is empty.
    frame_.gestures.pinch_end = std::exchange(pinch_, std::nullopt);
    return;
  }
  const Vec2 span = *pointer.second - pointer.position;
  // The first span is the reference, so a pinch of fingers at least a pixel apart begins at scale
  // 1 and angle 0.
  if (!pinch_) pinch_span_ = span;
  may_tap_ = false;
  // The minimum of 1 avoids a division by zero when both fingers began at one point. The remainder
  // takes the short way round: from 350 to 10 degrees is -340, which becomes 20.
  pinch_ = frame_.gestures.pinch =
      Pinch{.centre = pointer.position + span / 2,
            .scale = length(span) / std::max(length(pinch_span_), 1.0),
            .angle = std::remainder(direction({}, span) - direction({}, pinch_span_), 360)};
}

}  // namespace runtime
