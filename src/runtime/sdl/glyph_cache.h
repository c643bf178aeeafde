#pragma once

#include <map>
#include <tuple>

#include "runtime/font_book.h"
#include "runtime/sdl/typeface.h"

namespace runtime {

// Glyph sizes and horizontal positions go in these steps to the pixel.
inline constexpr int kSubpixels = 4;

// Glyphs for the very size and sub-pixel position at which they reach the screen.
class GlyphCache {
 public:
  explicit GlyphCache(FontBook& fonts) : fonts_(fonts) {}

  // One line with its pen at the origin. The size of the em and the shift to the right are in sub-pixels.
  Ink typeset(std::string_view line, Face face, int size, int shift);

 private:
  const Ink& glyph(Face face, char32_t character, int size, int shift);
  const Ink& master(Face face, char32_t character, int pixels_per_em);

  FontBook& fonts_;
  std::map<std::tuple<Face, char32_t, int, int>, Ink> glyphs_;
  // Drawn large and unhinted; every size on the screen is shrunk from one of these.
  std::map<std::tuple<Face, char32_t, int>, Ink> masters_;
};

}  // namespace runtime
