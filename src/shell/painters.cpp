/*
 * Draws two shared pieces of the interface by stretching sprites.
 */
#include "shell/painters.h"

#include <algorithm>

#include "runtime/view.h"

namespace shell {
using namespace runtime;

void ui_draw_avatar(Sprite picture, Rect box, Color tint, double alpha) {
  // Half the shorter side makes a square box a circle: 75 by 75 gets a radius of 37.5.
  draw_sprite_stretched(picture, box, {.color = tint, .alpha = alpha, .corner_radius = std::min(box.w, box.h) / 2});
}

void draw_shadow_line(double top, double height, double alpha) {
  draw_sprite_stretched(Sprite{"s_shadow_line"}, {0, top, view_size().x, height}, {.alpha = alpha});
}

}  // namespace shell
