/*
 * Feeds raw pointer events to an input state and checks what each frame makes of them: presses,
 * taps, drags and two-finger gestures.
 */
#include <gtest/gtest.h>

#include "runtime/input_state.h"

namespace runtime {
namespace {

const InputFrame& next_frame(InputState& input) {
  input.begin_frame();
  return input.frame();
}

TEST(Input, AClickWithinOneFrameIsAPressAndThenATapInPlace) {
  InputState input;
  input.move({10, 20});
  input.set_button(true);
  input.set_button(false);
  // This move comes before the next frame begins, yet the tap has to stay at {10, 20}, where the
  // button went down and up.
  input.move({300, 300});
  Pointer seen = next_frame(input).pointer;
  EXPECT_TRUE(seen.is_pressed && seen.is_held && !seen.is_released);
  seen = next_frame(input).pointer;
  EXPECT_TRUE(seen.is_released && seen.is_tapped && !seen.is_held);
  EXPECT_EQ(seen.position, Vec2(10, 20));
  EXPECT_FALSE(next_frame(input).pointer.is_tapped);
}

TEST(Input, ADragStartsBeyondAWobbleAndIsNoTap) {
  InputState input;
  input.set_button(true);
  input.begin_frame();
  input.move({4, 0});
  EXPECT_FALSE(next_frame(input).gestures.drag);
  input.move({30, 0});
  // The delta counts from the press, not from the wobble at {4, 0}.
  EXPECT_EQ(next_frame(input).gestures.drag_start.value().delta, Vec2(30, 0));
  input.move({0, 0});
  input.set_button(false);
  const InputFrame& last = next_frame(input);
  EXPECT_TRUE(last.gestures.drag_end);
  EXPECT_FALSE(last.pointer.is_tapped);
}

TEST(Input, TwoFingersPinchAndRotate) {
  InputState input;
  input.set_button(true);
  input.set_second_finger(Vec2{100, 0});
  input.begin_frame();
  input.set_second_finger(Vec2{0, -200});
  input.begin_frame();
  input.set_button(false);
  const InputFrame& last = next_frame(input);
  // The distance between the fingers grows from 100 to 200, and the line between them turns from
  // right to up, a quarter turn.
  EXPECT_DOUBLE_EQ(last.gestures.pinch_end.value().scale, 2);
  EXPECT_DOUBLE_EQ(last.gestures.pinch_end.value().angle, 90);
  EXPECT_FALSE(last.pointer.is_tapped);
}

}  // namespace
}  // namespace runtime
