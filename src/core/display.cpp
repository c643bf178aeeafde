/*
 * Works out the size of the portrait view from the device's screen and keeps it in the world's
 * state. The measuring happens when that state is created; adaptive_view_init then passes the size
 * on to the runtime, and the accessors read the stored result.
 */
#include "core/display.h"

#include <algorithm>

#include "core/debug.h"
#include "platform/device.h"
#include "runtime/maths.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

namespace {

constexpr Vec2 kDesktopWindow{420, 750};
constexpr double kNarrowViewWidth = 640;
// Screens up to this width-to-height ratio get the narrow view.
constexpr double kNarrowRatio = 0.56;
// The scale factor that an ever wider screen would tend to.
constexpr double kWidestScale = 3.8;

struct CurrentDisplay {
  Display display = measure_display(platform::device());
};

Vec2 portrait_screen(const platform::Device& device) {
  if (!device.is_phone()) return kDesktopWindow;
  // The shorter side is the width, however the device is held: 1920 by 1080 becomes 1080 by 1920.
  return {std::min(device.screen_width, device.screen_height), std::max(device.screen_width, device.screen_height)};
}

// A size that is whole but for a rounding error must not lose a pixel.
int whole_pixels(double size) { return static_cast<int>(size + kTolerance); }

}  // namespace

Display measure_display(const platform::Device& device) {
  const Vec2 screen = portrait_screen(device);
  const double ratio = screen.x / screen.y;

  Display result;
  // Up to the narrow ratio the last argument is 0 and the scale 1. At a ratio of 0.75 it is about
  // 0.253, which gives a scale of about 1.709 and a view of 1093 by 1458.
  result.scale_factor = lerp(1, kWidestScale, 1 - kNarrowRatio / std::max(ratio, kNarrowRatio));
  const double reference_width = kNarrowViewWidth * result.scale_factor;
  result.view_w = whole_pixels(reference_width);
  result.view_h = whole_pixels(reference_width / ratio);

  const platform::SafeArea insets = device.safe_area();
  // From screen pixels to view pixels: an inset of 81 on a screen 1080 wide is 48 in a view 640
  // wide. The width's factor serves for heights too, as the view keeps the screen's proportions.
  result.screen_shift_top = insets.top * result.view_w / screen.x;
  result.screen_shift_bottom = insets.bottom * result.view_w / screen.x;
  return result;
}

void adaptive_view_init() {
  const platform::Device& device = platform::device();
  set_view_size({view_w(), view_h()});

  log("scale factor", scale_factor());
  if (device.system == platform::System::android) log("НЕТ РАСШИРЕНИЯ ПО ОПРЕДЕЛЕНИЮ БЕЗОПАСНОЙ ЗОНЫ НА ANDROID");
  if (device.is_phone()) {
    log("safe area", screen_shift_top(), screen_shift_bottom());
  } else {
    log("window size", kDesktopWindow.x, kDesktopWindow.y);
  }
  log("resolution", view_w(), view_h());
}

const Display& display() { return state<CurrentDisplay>().display; }

}  // namespace core
