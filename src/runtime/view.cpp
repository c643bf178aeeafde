/*
 * Keeps the view's size and the camera in the engine and maps points from one to the other.
 */
#include "runtime/view.h"

#include "runtime/engine.h"

namespace runtime {

void set_view_size(Vec2 size) {
  engine().view_size = size;
  camera() = view_rect();
}

Vec2 view_size() { return engine().view_size; }

Rect view_rect() { return {{}, view_size()}; }

Rect& camera() { return engine().camera; }

// With a view 800 wide and a camera 400 wide at x 100, screen x 400 becomes room x 300.
Vec2 camera_to_room(Vec2 screen_position) { return Transform::mapping(view_rect(), camera())(screen_position); }

}  // namespace runtime
