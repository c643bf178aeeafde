#pragma once

#include <memory>
#include <string>

#include "runtime/bitmap.h"
#include "runtime/sdl/frame_pictures.h"

namespace runtime {

class Engine;

// Shows an engine's frames and feeds it the mouse and the keyboard.
class Window {
 public:
  enum class Kind { on_screen, off_screen };
  static constexpr int kHeight = 750;

  // Opens the window hidden, with what draws in it: without GL in software. The engine's view need not be settled
  // yet, and nothing of the engine is touched, so that its boot may run on another thread meanwhile.
  Window(Engine& engine, const std::string& title, Kind kind);
  ~Window();
  Window(Window&& other) noexcept;
  Window& operator=(Window&& other) noexcept;

  // Shows the window as high as kHeight and of the view's shape as it stands now.
  void show();

  // The pictures and lines of text of the engine's last frame at the size that show() gives the window where the
  // desktop does not scale it. They are made on the calling thread without the display, so that a boot beside the
  // window can spare the first frame drawn all but their upload; where the size differs, the renderer makes them
  // itself, as it would have.
  static FrameAhead rasterise_ahead(Engine& engine);
  // For the next frame shown.
  void adopt(FrameAhead ahead);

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
