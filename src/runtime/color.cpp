/*
 * Calculates colours in floating point and rounds each channel to 0 to 255 only at the end.
 */
#include "runtime/color.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"

namespace runtime {
namespace {

constexpr double kFull = 255;
constexpr double kSectors = 6;

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(round_to_int(std::clamp(value, 0.0, kFull))); }

}  // namespace

Color mix(Color from, Color to, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  return {channel(lerp(from.r, to.r, t)), channel(lerp(from.g, to.g, t)), channel(lerp(from.b, to.b, t))};
}

Color from_hsv(Hsv hsv) {
  const auto component = [&](double sector_offset) {
    // Pure green has hue 1/3: k is 1, 5 and 3 for red, green and blue, the clamp gives 1, 0 and 1,
    // and only green stays at 255.
    const double k = std::fmod(sector_offset + hsv.hue * kSectors, kSectors);
    return channel(kFull * hsv.value * (1 - hsv.saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0)));
  };
  return {component(5), component(3), component(1)};
}

}  // namespace runtime
