/*
 * Turns each drawing call into a command at the end of the current canvas's list, so the order of
 * calls is the order of the record. Simple shapes go through more general ones: a disc is a ring
 * without a hole, a ring is a full arc, a triangle is a polygon. Shapes with a single paint are
 * recorded only when its alpha is above 0.
 */
#include "runtime/draw.h"

#include <algorithm>

#include "runtime/engine.h"

namespace runtime {
namespace {

constexpr double kFullCircle = 360;

// A box given from any of its corners.
Rect upright(Rect box) {
  // A width of -4 from x 10 becomes a box from 6 to 10.
  return Rect::corners({std::min(box.x, box.right()), std::min(box.y, box.bottom())},
                       {std::max(box.x, box.right()), std::max(box.y, box.bottom())});
}

template <class Command>
void record(const Command& command) {
  engine().canvas->commands.emplace_back(command);
}

}  // namespace

void draw_rect(Rect box, Paint paint) {
  if (paint.alpha > 0) draw_vertical_gradient(box, paint, paint);
}

void draw_rounded_rect(Rect box, Corners radii, Paint paint) {
  if (paint.alpha > 0) record(RoundedCommand{upright(box), radii, paint});
}

void draw_rect_outline(Rect box, Paint paint, double width, Corners radii) {
  if (paint.alpha > 0 && width > 0) record(RoundedCommand{upright(box), radii, paint, width});
}

// Does not test alpha, since one end may be transparent while the other shows.
void draw_vertical_gradient(Rect box, Paint top, Paint bottom) {
  record(RectCommand{upright(box), {top, top, bottom, bottom}});
}

void draw_disc(Vec2 centre, double radius, Paint paint) { draw_ring(centre, 0, radius, paint); }

void draw_ring(Vec2 centre, double inner_radius, double outer_radius, Paint paint) {
  draw_arc(centre, inner_radius, outer_radius, 0, kFullCircle, paint);
}

void draw_arc(Vec2 centre, double inner_radius, double outer_radius, double from_angle, double sweep, Paint paint,
              Cap cap) {
  const double inner = std::max(inner_radius, 0.0);
  if (paint.alpha > 0 && outer_radius > inner) {
    record(ArcCommand{centre, inner, outer_radius, from_angle, sweep, paint, cap});
  }
}

void draw_line(Vec2 from, Vec2 to, Paint paint, double width, Cap cap) {
  if (paint.alpha > 0 && width > 0) record(LineCommand{from, to, paint, width, cap});
}

void draw_triangle(Vec2 a, Vec2 b, Vec2 c, Paint paint) { draw_convex_polygon(std::array{a, b, c}, paint); }

void draw_convex_polygon(std::span<const Vec2> points, Paint paint) {
  if (paint.alpha <= 0) return;
  auto& stored = engine().canvas->points;
  // The command goes first because its slice starts at the size before the insert: with 7 points
  // stored, a triangle takes indices 7 to 9. The points are copied, so the caller's span need only
  // last for the call.
  record(PolygonCommand{{stored.size(), points.size()}, paint});
  stored.insert(stored.end(), points.begin(), points.end());
}

// Constructor and destructor each record on the canvas of their moment, so a Clip must end while
// the canvas it began on is still current.
Clip::Clip(Rect box) { record(ClipCommand{box}); }

Clip::~Clip() { record(UnclipCommand{}); }

}  // namespace runtime
