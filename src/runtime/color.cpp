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

Hsv to_hsv(Color color) {
  const int high = std::max({color.r, color.g, color.b});
  const double range = high - std::min({color.r, color.g, color.b});
  if (range == 0) return {.value = high / kFull};
  double sector = 4 + (color.r - color.g) / range;
  if (high == color.r) sector = kSectors + (color.g - color.b) / range;
  if (high == color.g) sector = 2 + (color.b - color.r) / range;
  return {std::fmod(sector, kSectors) / kSectors, range / high, high / kFull};
}

Color from_hsv(Hsv hsv) {
  const auto component = [&](double sector_offset) {
    const double k = std::fmod(sector_offset + hsv.hue * kSectors, kSectors);
    return channel(kFull * hsv.value * (1 - hsv.saturation * std::clamp(std::min(k, 4 - k), 0.0, 1.0)));
  };
  return {component(5), component(3), component(1)};
}

}  // namespace runtime
