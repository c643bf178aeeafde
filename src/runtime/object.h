#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

class Alarm;
template <class T>
class Ref;

// A held pointer that has moved; screen positions.
struct Drag {
  Vec2 start;
  Vec2 position;
  Vec2 delta;
};

// Two fingers, measured against the moment when the second came down.
struct Pinch {
  Vec2 centre;
  double scale = 1;
  double angle = 0;
};

// Something that lives in the world and takes part in the frame. Made by `create<T>()`.
// Constructors only store their arguments and destructors do no game work: that is what on_create and
// on_destroy are for.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Leaves every query and runs on_destroy at once; the memory stays until the frame ends. Twice is harmless.
  void destroy();
  bool is_alive() const { return *alive_; }

  // A smaller depth is drawn later, on top.
  int depth = 0;
  // Invisible instances step but do not draw.
  bool visible = true;

 protected:
  Object() = default;

  virtual void on_create() {}
  virtual void on_destroy() {}

  // The events of a frame, in their order.
  virtual void on_drag_start(const Drag& /*drag*/) {}
  virtual void on_drag(const Drag& /*drag*/) {}
  virtual void on_drag_end(const Drag& /*drag*/) {}
  virtual void on_pinch(const Pinch& /*pinch*/) {}
  virtual void on_pinch_end(const Pinch& /*pinch*/) {}
  virtual void on_begin_step() {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  // In room space, through the camera.
  virtual void on_draw() {}
  virtual void on_after_draw() {}
  // In screen space, above everything that on_draw drew.
  virtual void on_draw_gui() {}

 private:
  friend class World;
  friend class Alarm;
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Alarm*> alarms_;
  std::int64_t birth_frame_ = 0;
};

}  // namespace runtime
