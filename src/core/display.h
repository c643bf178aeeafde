#pragma once

namespace platform {
struct Device;
}

namespace core {

// How the portrait view lies on the screen. Sizes are in view pixels.
struct Display {
  int view_w = 0;
  int view_h = 0;
  // The view's width in units of 640: 1 on narrow screens, more on wide ones.
  double scale_factor = 1;
  // What a notch and a home indicator take.
  double screen_shift_top = 0;
  double screen_shift_bottom = 0;
};

Display measure_display(const platform::Device& device);
// Fits the view to this device's screen; runs once, before anything is drawn.
void adaptive_view_init();

const Display& display();
inline double view_w() { return display().view_w; }
inline double view_h() { return display().view_h; }
inline double scale_factor() { return display().scale_factor; }
inline double screen_shift_top() { return display().screen_shift_top; }
inline double screen_shift_bottom() { return display().screen_shift_bottom; }

}  // namespace core
