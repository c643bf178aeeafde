#pragma once

#include <cstdint>

namespace runtime {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Color, Color) = default;
};

// From 0xRRGGBB.
constexpr Color color_hex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U), static_cast<std::uint8_t>(rgb)};
}

inline constexpr Color kWhite = color_hex(0xFFFFFF);
inline constexpr Color kBlack = color_hex(0x000000);

// Channel by channel; the amount is kept between 0 (from) and 1 (to).
Color mix(Color from, Color to, double amount);

// Hue, saturation and value, each from 0 to 1.
struct Hsv {
  double hue = 0;
  double saturation = 0;
  double value = 0;
};

Color from_hsv(Hsv hsv);

}  // namespace runtime
