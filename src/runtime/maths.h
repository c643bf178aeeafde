#pragma once

namespace runtime {

inline constexpr int kFramesPerSecond = 60;
// Positions and easings closer than this count as equal.
inline constexpr double kTolerance = 0.00001;

constexpr bool nearly_equal(double a, double b) { return a - b < kTolerance && b - a < kTolerance; }
constexpr double lerp(double from, double to, double amount) { return from + (to - from) * amount; }
constexpr int sign(double value) { return static_cast<int>(value > 0) - static_cast<int>(value < 0); }
// Halves go away from zero.
constexpr int round_to_int(double value) { return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5); }

// Moves towards the target by at most `step`, never past it.
constexpr double approach(double value, double target, double step) {
  if (value < target) return value + step < target ? value + step : target;
  return value - step > target ? value - step : target;
}

}  // namespace runtime
