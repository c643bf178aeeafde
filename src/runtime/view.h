#pragma once

#include "runtime/geometry.h"

namespace runtime {

// The size of the screen in view pixels; the window shows it whole. Setting it also resets the camera.
void set_view_size(Vec2 size);
Vec2 view_size();
Rect view_rect();

// The part of the room that on_draw shows. Making it smaller zooms in.
Rect& camera();
Vec2 camera_to_room(Vec2 screen_position);

}  // namespace runtime
