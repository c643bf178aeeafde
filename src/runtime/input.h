#pragma once

#include <optional>
#include <string_view>

#include "runtime/geometry.h"

namespace runtime {

// The first finger, or the mouse with its left button.
struct Pointer {
  // In screen space. See camera_to_room for a screen that moves the camera.
  Vec2 position;
  // In this frame only. A press lasts at least one frame before its release.
  bool is_pressed = false;
  // From the frame of the press up to, but not including, the frame of the release.
  bool is_held = false;
  bool is_released = false;
  // This frame's release ended a touch that never became a drag or a pinch.
  bool is_tapped = false;
  // The second finger. On the desktop it is held with the right button and stays where that put it:
  // 300 pixels to the right of the mouse.
  std::optional<Vec2> second;
  // Notches of the mouse wheel in this frame, positive upwards.
  int wheel = 0;
};

const Pointer& pointer();
// What was typed or pasted in this frame; '\b' rubs out a character.
std::string_view typed_text();

// Hides this frame's release and tap from everyone who looks later.
void consume_release();
// Hides only the tap.
void consume_tap();

// Letters and digits are their upper-case ASCII codes: `letter_key('D')`.
enum class Key {
  backspace = 8,
  tab = 9,
  enter = 13,
  escape = 27,
  space = ' ',
  left = 128,
  right,
  up,
  down,
  shift,
  control,
  alt,
  del,
};
inline constexpr int kKeyCount = static_cast<int>(Key::del) + 1;

constexpr Key letter_key(char upper_case) { return static_cast<Key>(upper_case); }
// "Backspace", "Left", "D", "7"...
std::optional<Key> key_named(std::string_view name);

bool is_key_pressed(Key key);
bool is_key_held(Key key);

}  // namespace runtime
