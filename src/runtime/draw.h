#pragma once

#include <span>

#include "runtime/color.h"
#include "runtime/geometry.h"

// Shapes. There is no drawing state: each call says all about its look. Every edge is anti-aliased.
namespace runtime {

struct Paint {
  Color color = kWhite;
  double alpha = 1;

  constexpr Paint() = default;
  constexpr Paint(Color fill, double opacity = 1)  // NOLINT(google-explicit-constructor): a colour is a paint.
      : color(fill), alpha(opacity) {}
};

struct Corners {
  double top_left = 0;
  double top_right = 0;
  double bottom_right = 0;
  double bottom_left = 0;

  constexpr Corners() = default;
  constexpr Corners(double radius)  // NOLINT(google-explicit-constructor): one radius serves all four.
      : Corners(radius, radius, radius, radius) {}
  constexpr Corners(double tl, double tr, double br, double bl)
      : top_left(tl), top_right(tr), bottom_right(br), bottom_left(bl) {}
};

enum class Cap { flat, round };

void draw_rect(Rect box, Paint paint);
void draw_rounded_rect(Rect box, Corners radii, Paint paint);
// The border lies inside the box.
void draw_rect_outline(Rect box, Paint paint, double width = 1, Corners radii = {});
void draw_vertical_gradient(Rect box, Paint top, Paint bottom);

void draw_disc(Vec2 centre, double radius, Paint paint);
void draw_ring(Vec2 centre, double inner_radius, double outer_radius, Paint paint);
// Runs counter-clockwise from `from_angle` through `sweep` degrees, clockwise when that is negative.
// An inner radius of 0 gives a slice of pie.
void draw_arc(Vec2 centre, double inner_radius, double outer_radius, double from_angle, double sweep, Paint paint,
              Cap cap = Cap::flat);

void draw_line(Vec2 from, Vec2 to, Paint paint, double width = 1, Cap cap = Cap::flat);
void draw_triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint);
void draw_convex_polygon(std::span<const Vec2> points, Paint paint);

// While it lives, drawing is cut to the box. Clips nest.
class Clip {
 public:
  explicit Clip(Rect box);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();
};

}  // namespace runtime
