/*
 * Does the geometry that needs more than plain arithmetic. As y grows downwards while angles run
 * counter-clockwise, direction() and polar() flip the sign of y, and rotated() builds on polar().
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {
namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180;
}

Rect intersection(Rect a, Rect b) {
  const Vec2 corner{std::max(a.x, b.x), std::max(a.y, b.y)};
  // Boxes that lie apart would give a negative size: for 0 to 10 and 20 to 30, the far edge 10 is
  // raised to 20, so the width is 0.
  return Rect::corners(corner, {std::max(corner.x, std::min(a.right(), b.right())),
                                std::max(corner.y, std::min(a.bottom(), b.bottom()))});
}

double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double distance(Vec2 a, Vec2 b) { return length(b - a); }

double direction(Vec2 from, Vec2 to) {
  // atan2 gives -90 for a point straight below, which becomes 270.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) / kRadiansPerDegree;
  return degrees < 0 ? degrees + 360 : degrees;
}

Vec2 polar(double radius, double degrees) {
  const double radians = degrees * kRadiansPerDegree;
  return {radius * std::cos(radians), -radius * std::sin(radians)};
}

Vec2 rotated(Vec2 v, double degrees) {
  if (degrees == 0) return v;
  const Vec2 x_axis = polar(1, degrees);
  return x_axis * v.x + Vec2{-x_axis.y, x_axis.x} * v.y;
}

}  // namespace runtime
