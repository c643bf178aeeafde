/*
 * Converts rounded boxes, arcs and lines to screen pixels and hands them to the mesh as polygons,
 * loops or quads. Each add_shape transforms its command first, so the outline code below works in
 * pixels, with angles in degrees. Outline gathers points along arcs and drops those that nearly
 * coincide. A polygon takes the border of the filled area, while a loop takes the middle line of a
 * stroke together with its width. Lengths such as radii and widths are scaled by the transform's x
 * scale alone.
 */
#include "runtime/sdl/shapes.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr double kQuarterTurn = 90;
constexpr double kHalfTurn = 180;
constexpr double kFullTurn = 360;
// Points nearer than this, in pixels, are one point; a shorter edge has no usable normal.
constexpr double kShortestEdge = 0.05;

class Outline {
 public:
  void add(Vec2 point) {
    // An arc of radius zero collapses to one point here, which is how square corners come out of
    // the same code as round ones.
    if (points_.empty() || distance(points_.back(), point) > kShortestEdge) points_.push_back(point);
  }

  // Enough steps that the chords stay within a quarter of a pixel of the circle, as close as the eye can tell
  // with edges that fade over a pixel; each step is triangles that the driver sets up one by one.
  static int steps_for(double radius, double sweep) {
    constexpr double kStepsPerTurnAtUnitRadius = 4.44;
    constexpr double kMostSteps = 256;
    // A chord's distance from the circle grows with the radius and falls with the square of the
    // step count, hence the root. At radius 100 a turn takes 44.4 steps, so a quarter turn takes
    // 12. The cap is reached at a radius of about 3300 pixels.
    const double per_turn = std::min(kStepsPerTurnAtUnitRadius * std::sqrt(radius), kMostSteps);
    // At least one step, because add_arc divides by the count even when radius or sweep is zero.
    return std::max(1, static_cast<int>(std::ceil(per_turn * std::abs(sweep) / kFullTurn)));
  }

  void add_arc(Vec2 centre, double radius, double from, double sweep, int steps = 0) {
    if (steps == 0) steps = steps_for(radius, sweep);
    for (int i = 0; i <= steps; ++i) add(centre + polar(radius, from + sweep * i / steps));
  }

  std::vector<Vec2> closed() {
    // A full circle ends where it began; the outline closes by itself, so the repeated point goes.
    // The points are moved out, which leaves the Outline spent.
    if (points_.size() > 1 && distance(points_.front(), points_.back()) <= kShortestEdge) points_.pop_back();
    return std::move(points_);
  }

 private:
  std::vector<Vec2> points_;
};

// Starts at the tip of one end, so that the two sides face each other point for point.
std::vector<Vec2> band_outline(Vec2 centre, double inner, double outer, const ArcCommand& arc) {
  const double end_angle = arc.from_angle + arc.sweep;
  // The caps must bulge away from the band, so they turn the same way as the sweep. From 0 with a
  // sweep of 90 the start cap's tip is at -90; with a sweep of -90 it is at 90.
  const double turn = arc.sweep < 0 ? -kQuarterTurn : kQuarterTurn;
  const double cap_radius = (outer - inner) / 2;
  // Both sides use the count of the longer, outer side, since the ladder fill needs them to match.
  const int steps = Outline::steps_for(outer, arc.sweep);
  Outline outline;
  const auto add_quarter_cap = [&](double at_angle, double from_angle) {
    if (arc.cap == Cap::round)
      outline.add_arc(centre + polar(inner + cap_radius, at_angle), cap_radius, from_angle, turn);
  };
  // The order is half the start cap from its tip, the outer side, both halves of the end cap, the
  // inner side backwards, then the other half of the start cap back to the tip.
  add_quarter_cap(arc.from_angle, arc.from_angle - turn);
  outline.add_arc(centre, outer, arc.from_angle, arc.sweep, steps);
  add_quarter_cap(end_angle, end_angle);
  add_quarter_cap(end_angle, end_angle + turn);
  outline.add_arc(centre, inner, end_angle, -arc.sweep, steps);
  add_quarter_cap(arc.from_angle, arc.from_angle + 2 * turn);
  return outline.closed();
}

}  // namespace

Rect snapped(Rect box) {
  const auto span = [](double start, double size) {
    // Rounds the two edges, not the size, so that boxes that touch still touch: 0.4 to 10.6
    // becomes 0 to 11, and a neighbour that starts at 10.6 starts at 11.
    return size <= 0 ? 0 : std::max(std::round(start + size) - std::round(start), 1.0);
  };
  return {std::round(box.x), std::round(box.y), span(box.x, box.w), span(box.y, box.h)};
}

std::vector<Vec2> rounded_outline(Rect box, Corners radii, double radius_scale) {
  // Two corners on one side may share it unevenly, but not overlap.
  const auto fit = [](double side, double a, double b) { return a + b > side ? side / (a + b) : 1; };
  const std::array radius = {radii.top_left * radius_scale, radii.top_right * radius_scale,
                             radii.bottom_right * radius_scale, radii.bottom_left * radius_scale};
  // The tightest side sets one factor for all four radii, which keeps their proportions. Two radii
  // of 80 on a side of 100 give 0.625, so both become 50.
  const double shrink = std::min({fit(box.w, radius[0], radius[1]), fit(box.h, radius[1], radius[2]),
                                  fit(box.w, radius[2], radius[3]), fit(box.h, radius[3], radius[0])});
  const auto corners = corners_of(box);
  // The step from each corner diagonally into the box, (1, 1) for the first; times the radius it
  // leads to the centre of that corner's arc.
  const auto inwards = corners_of({1, 1, -2, -2});
  Outline outline;
  for (int i = 0; i < 4; ++i) {
    // The radii of a border's middle line can be negative where the border is thick; such a corner
    // is square.
    const double r = std::max(radius[i] * shrink, 0.0);
    outline.add_arc(corners[i] + inwards[i] * r, r, kHalfTurn - kQuarterTurn * i, -kQuarterTurn);
  }
  return outline.closed();
}

void add_shape(Mesh& mesh, const RoundedCommand& shape, const Transform& to_screen) {
  const Rect box = snapped(to_screen(shape.box));
  if (box.w <= 0 || box.h <= 0) return;
  const double scale = to_screen.scale.x;
  if (shape.border == 0) return mesh.add_polygon(rounded_outline(box, shape.radii, scale), shape.paint);
  const double width = std::min({std::max(shape.border * scale, 1.0), box.w / 2, box.h / 2});
  // The loop runs half a border inside the box, so its radii shrink by as much: a radius of 10
  // with a border of 4 gives 8 in the middle and 10 again at the outer edge.
  const auto inset = [&](double radius) { return radius * scale - width / 2; };
  const Corners& r = shape.radii;
  const Corners middle{inset(r.top_left), inset(r.top_right), inset(r.bottom_right), inset(r.bottom_left)};
  mesh.add_loop(rounded_outline(box.grown(-width / 2), middle, 1), width, shape.paint);
}

bool is_disc(const ArcCommand& shape) { return shape.inner_radius <= 0 && std::abs(shape.sweep) >= kFullTurn; }

void add_shape(Mesh& mesh, const ArcCommand& shape, const Transform& to_screen) {
  const Vec2 centre = to_screen(shape.centre);
  const double inner = shape.inner_radius * to_screen.scale.x;
  const double outer = shape.outer_radius * to_screen.scale.x;
  const bool is_whole = std::abs(shape.sweep) >= kFullTurn;
  // A band with round caps still shows as a dot when its sweep is zero.
  if (!is_whole && shape.sweep == 0 && shape.cap == Cap::flat) return;
  if (!is_whole && inner > 0) {
    return mesh.add_polygon(band_outline(centre, inner, outer, shape), shape.paint, Mesh::Fill::ladder);
  }
  Outline outline;
  if (!is_whole) outline.add(centre);
  // A ring is stroked along its middle radius. Sweeps beyond a full turn are cut to one, so that
  // the outline does not run over itself.
  outline.add_arc(centre, inner > 0 ? (inner + outer) / 2 : outer, shape.from_angle,
                  is_whole ? kFullTurn : shape.sweep);
  if (inner > 0) return mesh.add_loop(outline.closed(), outer - inner, shape.paint);
  mesh.add_polygon(outline.closed(), shape.paint, is_whole ? Mesh::Fill::ladder : Mesh::Fill::fan);
}

void add_shape(Mesh& mesh, const LineCommand& shape, const Transform& to_screen) {
  const Vec2 from = to_screen(shape.from);
  const Vec2 to = to_screen(shape.to);
  const double width = shape.width * to_screen.scale.x;
  const double half = std::max(width, 1.0) / 2;
  if (shape.cap == Cap::flat && (from.x == to.x || from.y == to.y)) {
    // Level and upright lines sit on whole pixels, so that all dividers look alike.
    const Vec2 thickness = from.y == to.y ? Vec2{0, std::round(2 * half)} : Vec2{std::round(2 * half), 0};
    const Rect box = Rect::around((from + to) / 2, Vec2{std::abs(to.x - from.x), std::abs(to.y - from.y)} + thickness);
    return mesh.add_quad(corners_of(snapped(box)), {shape.paint, shape.paint, shape.paint, shape.paint});
  }
  const double angle = direction(from, to);
  // A single step across the half turn is a straight edge, which makes the flat end; zero lets the
  // radius decide.
  const int steps = shape.cap == Cap::round ? 0 : 1;
  Outline outline;
  outline.add_arc(to, half, angle - kQuarterTurn, kHalfTurn, steps);
  outline.add_arc(from, half, angle + kQuarterTurn, kHalfTurn, steps);
  // A line thinner than a pixel is drawn one pixel wide and fainter instead: a width of 0.4 gives
  // 0.4 of the alpha.
  mesh.add_polygon(outline.closed(), {shape.paint.color, shape.paint.alpha * std::min(width, 1.0)});
}

}  // namespace runtime
