#include "runtime/sdl/text_lines.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"
#include "runtime/sdl/glyph_cache.h"

namespace runtime {
namespace {

// Larger text is stretched from this size.
constexpr double kLargestEm = 128;
// No screen shows more of a line, and no texture could hold much more.
constexpr std::size_t kLongestLineBytes = 600;

}  // namespace

std::vector<PlacedLine> place_lines(FontBook& fonts, std::string_view text, Vec2 position, const TextStyle& style,
                                    const Transform& to_screen) {
  std::vector<PlacedLine> placed;
  const double pixels_per_em = style.font.size * style.scale * to_screen.scale.y;
  if (pixels_per_em < 1) return placed;
  const double stretch = std::max(pixels_per_em / kLargestEm, 1.0);
  const int size = round_to_int(pixels_per_em / stretch * kSubpixels);
  const Vec2 baseline{0, fonts.typeface(style.font.face).ascent() * style.font.size};
  for (const TextLine& laid_out : fonts.lay_out(text, style).lines) {
    Vec2 pen = to_screen(position + rotated((laid_out.offset + baseline) * style.scale, style.angle));
    int shift = 0;
    if (style.angle == 0) {
      // The picture sits on whole pixels and holds the fraction within itself, so it is never filtered.
      const double subpixels = std::round(pen.x * kSubpixels);
      pen = {std::floor(subpixels / kSubpixels), std::round(pen.y)};
      shift = round_to_int(subpixels - pen.x * kSubpixels);
    }
    LineKey key{size, shift, style.font.face, std::string(laid_out.text.substr(0, kLongestLineBytes))};
    placed.push_back({std::move(key), pen, stretch});
  }
  return placed;
}

}  // namespace runtime
