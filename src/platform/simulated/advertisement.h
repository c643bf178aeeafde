#pragma once

#include "runtime/geometry.h"

// The picture of the simulated rewarded video. It fills the view; its controls keep inside the safe part.
namespace platform {

void draw_advertisement(runtime::Rect safe_view, double seconds, double length_seconds);
runtime::Rect advertisement_close_button(runtime::Rect safe_view);

}  // namespace platform
