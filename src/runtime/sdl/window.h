#pragma once

#include <memory>
#include <string>

#include "runtime/bitmap.h"

namespace runtime {

class Engine;

// Shows an engine's frames and feeds it the mouse and the keyboard.
class Window {
 public:
  enum class Kind { on_screen, off_screen };
  static constexpr int kHeight = 750;

  // As high as kHeight and of the view's shape. Without GL it draws in software.
  Window(Engine& engine, const std::string& title, Kind kind);
  ~Window();

  // False once the player has closed the window.
  bool poll_input();
  void show_last_frame();
  // The last frame at one pixel to the view pixel.
  Bitmap capture_last_frame();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace runtime
