#pragma once

#include <SDL.h>

#include "runtime/input_state.h"

namespace runtime {

// Reads a mouse as a finger, and its right button as a second one.
class WindowInput {
 public:
  explicit WindowInput(InputState& input) : input_(input) {}

  // `to_view` is view pixels for each unit of the window.
  void feed(const SDL_Event& event, Vec2 to_view);

 private:
  void feed_button(const SDL_MouseButtonEvent& event, Vec2 position);
  void feed_key(const SDL_KeyboardEvent& event);

  InputState& input_;
};

}  // namespace runtime
