#pragma once

#include <type_traits>

namespace runtime {

template <class T>
concept Number = std::is_arithmetic_v<T>;

// A point or a size in view pixels; y grows downwards.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  // Takes any numbers, so that whole and real coordinates mix inside braces.
  constexpr Vec2(Number auto x_value, Number auto y_value)
      : x(static_cast<double>(x_value)), y(static_cast<double>(y_value)) {}

  constexpr Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = {x - other.x, y - other.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// A box by its top-left corner and size.
struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto left, Number auto top, Number auto width, Number auto height)
      : x(static_cast<double>(left)),
        y(static_cast<double>(top)),
        w(static_cast<double>(width)),
        h(static_cast<double>(height)) {}
  constexpr Rect(Vec2 corner, Vec2 extent) : x(corner.x), y(corner.y), w(extent.x), h(extent.y) {}

  static constexpr Rect corners(Vec2 top_left, Vec2 bottom_right) { return {top_left, bottom_right - top_left}; }
  static constexpr Rect around(Vec2 middle, Vec2 extent) { return {middle - extent / 2, extent}; }

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr Vec2 position() const { return {x, y}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  constexpr Rect moved(Vec2 offset) const { return {position() + offset, size()}; }
  constexpr Rect grown(double margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }
  // The edges count as inside.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Has no width or no height when the two do not meet.
Rect intersection(Rect a, Rect b);

// Angles are degrees, counter-clockwise on the screen: 0 points right, 90 up.

double length(Vec2 v);
double distance(Vec2 a, Vec2 b);
// The angle from one point to another, from 0 up to 360.
double direction(Vec2 from, Vec2 to);
// The offset of a point that lies `radius` away at an angle.
Vec2 polar(double radius, double degrees);
Vec2 rotated(Vec2 v, double degrees);
constexpr Vec2 lerp(Vec2 from, Vec2 to, double amount) { return from + (to - from) * amount; }

}  // namespace runtime
