#pragma once

#include <string_view>

#include "runtime/draw.h"
#include "runtime/text.h"

namespace core {

struct Outline {
  double radius = 2;
  runtime::Color color = runtime::kBlack;
  int steps = 8;
};

// A "#" in the text starts a new line.
void draw_text_outline(std::string_view text, runtime::Vec2 position, const runtime::TextStyle& style,
                       const Outline& outline = {});

// Rays with gaps of their own width between them. A growing angle turns them clockwise.
void draw_starburst(runtime::Vec2 centre, int number_of_rays, double ray_length, double angle, runtime::Paint paint);

// A thick arc with round ends, clockwise from `angle` through `inc_angle` degrees.
void draw_ring_ext(runtime::Vec2 centre, double inner_radius, double outer_radius, double angle, double inc_angle,
                   runtime::Paint paint);

}  // namespace core
