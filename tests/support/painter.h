#pragma once

#include <functional>
#include <utility>

#include "runtime/object.h"

namespace support {

// An object whose whole drawing is the function it is given: a scene for a test to look at.
class Painter : public runtime::Object {
 public:
  explicit Painter(std::function<void()> paint) : paint_(std::move(paint)) {}

 private:
  void on_draw() override { paint_(); }
  std::function<void()> paint_;
};

}  // namespace support
