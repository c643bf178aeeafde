#pragma once

namespace core {

constexpr bool in_range(double value, double low, double high) { return low <= value && value <= high; }

// Compares magnitudes, so -5 is near 5.
constexpr bool is_near(double a, double b) {
  const double difference = (a < 0 ? -a : a) - (b < 0 ? -b : b);
  return difference > -3 && difference < 3;
}

}  // namespace core
