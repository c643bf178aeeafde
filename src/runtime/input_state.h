#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "runtime/input.h"
#include "runtime/object.h"

namespace runtime {

struct Gestures {
  std::optional<Drag> drag_start;
  std::optional<Drag> drag;
  std::optional<Drag> drag_end;
  std::optional<Pinch> pinch;
  std::optional<Pinch> pinch_end;
};

// All that one frame sees of the player.
struct InputFrame {
  Pointer pointer;
  Gestures gestures;
  std::bitset<kKeyCount> keys_pressed;
  std::bitset<kKeyCount> keys_held;
  std::bitset<kKeyCount> keys_released;
  // Typed or pasted text, in which '\b' rubs out a character and kCopyRequest asks for a text field's content.
  std::string typed;
};

// What Ctrl+C types.
inline constexpr char kCopyRequest = '\x03';

// Turns what the window or the driver reports, at any pace, into one InputFrame a frame.
class InputState {
 public:
  void move(Vec2 position) { changes_.emplace_back(Move{position}); }
  void set_button(bool is_down) { changes_.emplace_back(Button{is_down}); }
  void set_second_finger(std::optional<Vec2> position) { changes_.emplace_back(SecondFinger{position}); }
  void scroll(int notches) { changes_.emplace_back(Scroll{notches}); }
  void set_key(Key key, bool is_down) { changes_.emplace_back(KeyChange{key, is_down}); }
  void type(std::string text) { changes_.emplace_back(std::move(text)); }

  void begin_frame();
  const InputFrame& frame() const { return frame_; }

 private:
  struct Move {
    Vec2 position;
  };
  struct Button {
    bool is_down;
  };
  struct SecondFinger {
    std::optional<Vec2> position;
  };
  struct Scroll {
    int notches;
  };
  struct KeyChange {
    Key key;
    bool is_down;
  };

  // Each is false when the change has to wait for the next frame.
  bool apply(const Move& change);
  bool apply(const Button& change);
  bool apply(const SecondFinger& change);
  bool apply(const Scroll& change);
  bool apply(const KeyChange& change);
  bool apply(const std::string& text);
  void recognise_drag();
  void recognise_pinch();

  std::deque<std::variant<Move, Button, SecondFinger, Scroll, KeyChange, std::string>> changes_;
  InputFrame frame_;
  Vec2 press_position_;
  Vec2 last_drag_position_;
  bool is_dragging_ = false;
  bool may_tap_ = false;
  // From the first finger to the second, when the pinch began.
  Vec2 pinch_span_;
  std::optional<Pinch> pinch_;
};

}  // namespace runtime
