#pragma once

#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

struct DrawList;

struct DrawnText {
  std::string text;
  // In screen space.
  Rect box;
};

// The texts that a frame shows, in drawing order: also those inside surfaces, but none that is transparent,
// clipped away or off the screen.
std::vector<DrawnText> drawn_texts(const DrawList& frame);

}  // namespace runtime
