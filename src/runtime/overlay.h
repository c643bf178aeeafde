#pragma once

namespace runtime {

struct InputFrame;

// Something of the device's own that covers the game, such as a text dialog. While one is open the game runs
// on but gets no input.
class Overlay {
 public:
  virtual ~Overlay() = default;

  virtual bool is_open() const = 0;
  // Both run once a frame while it is open; it draws in screen space.
  virtual void update(const InputFrame& input) = 0;
  virtual void draw() = 0;
};

}  // namespace runtime
