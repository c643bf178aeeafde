#include "runtime/sdl/text_painter.h"

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"

namespace runtime {
namespace {

constexpr int kKeptFrames = 20;
// Larger text is stretched from this size.
constexpr double kLargestEm = 128;
// No screen shows more of a line, and no texture could hold much more.
constexpr std::size_t kLongestLineBytes = 600;

Bitmap in_white(const Bitmap& coverage) {
  Bitmap white(coverage.width, coverage.height);
  std::ranges::fill(white.bytes, SDL_ALPHA_OPAQUE);
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i) white.bytes[(i + 1) * Bitmap::kRgba - 1] = coverage.bytes[i];
  return white;
}

}  // namespace

void TextPainter::draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen) {
  const double pixels_per_em = style.font.size * style.scale * to_screen.scale.y;
  if (pixels_per_em < 1) return;
  const Vec2 baseline{0, fonts_.typeface(style.font.face).ascent() * style.font.size};
  for (const TextLine& laid_out : fonts_.lay_out(text, style).lines) {
    const Vec2 pen = position + rotated((laid_out.offset + baseline) * style.scale, style.angle);
    draw_line(laid_out.text.substr(0, kLongestLineBytes), to_screen(pen), pixels_per_em, style);
  }
}

void TextPainter::draw_line(std::string_view text, Vec2 pen, double pixels_per_em, const TextStyle& style) {
  const double stretch = std::max(pixels_per_em / kLargestEm, 1.0);
  int shift = 0;
  if (style.angle == 0) {
    // The picture sits on whole pixels and holds the fraction within itself, so it is never filtered.
    const double subpixels = std::round(pen.x * kSubpixels);
    pen = {std::floor(subpixels / kSubpixels), std::round(pen.y)};
    shift = round_to_int(subpixels - pen.x * kSubpixels);
  }
  const Line& picture = line(text, style.font.face, round_to_int(pixels_per_em / stretch * kSubpixels), shift);
  if (!picture.texture) return;
  auto corners = corners_of(picture.box);
  for (Vec2& corner : corners) corner = pen + rotated(corner * stretch, style.angle);
  const Paint paint{style.color, style.alpha};
  mesh_.use_texture({picture.texture.get()});
  mesh_.add_quad(corners, {paint, paint, paint, paint});
}

const TextPainter::Line& TextPainter::line(std::string_view text, Face face, int size, int shift) {
  const auto [entry, is_new] = lines_.try_emplace({size, shift, face, std::string(text)});
  if (is_new) {
    const Ink ink = glyphs_.typeset(text, face, size, shift);
    entry->second = {make_texture(renderer_, in_white(ink.coverage)), ink.box()};
  }
  entry->second.last_used = frame_;
  return entry->second;
}

void TextPainter::end_frame() {
  ++frame_;
  std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.last_used > kKeptFrames; });
}

}  // namespace runtime
