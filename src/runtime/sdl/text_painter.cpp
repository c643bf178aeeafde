/*
 * Draws text as one textured quad per line. Each placed line is looked up by its key and, if new,
 * typeset or taken from the lines made ahead, then uploaded in white so that one texture serves
 * every colour. The frame number stamped at each use lets end_frame drop lines not drawn for more
 * than twenty frames.
 */
#include "runtime/sdl/text_painter.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr int kKeptFrames = 20;

Bitmap in_white(const Bitmap& coverage) {
  Bitmap white(coverage.width, coverage.height);
  std::ranges::fill(white.bytes, SDL_ALPHA_OPAQUE);
  // Coverage goes into the last byte of each pixel, its alpha: with four bytes a pixel, bytes 3,
  // 7, 11 and so on.
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i) white.bytes[(i + 1) * Bitmap::kRgba - 1] = coverage.bytes[i];
  return white;
}

}  // namespace

void TextPainter::draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen) {
  for (const PlacedLine& placed : place_lines(fonts_, text, position, style, to_screen)) draw_line(placed, style);
}

void TextPainter::draw_line(const PlacedLine& placed, const TextStyle& style) {
  const Line& picture = line(placed.key);
  if (!picture.texture) return;
  auto corners = corners_of(picture.box);
  // The box is relative to the pen, so its corners are stretched and turned about the pen before
  // they move to it.
  for (Vec2& corner : corners) corner = placed.pen + rotated(corner * placed.stretch, style.angle);
  const Paint paint{style.color, style.alpha};
  mesh_.use_texture({picture.texture.get()});
  mesh_.add_quad(corners, {paint, paint, paint, paint});
}

const TextPainter::Line& TextPainter::line(const LineKey& key) {
  const auto [entry, is_new] = lines_.try_emplace(key);
  if (is_new) {
    const auto ready = ahead_.find(key);
    const Ink ink =
        ready != ahead_.end() ? std::move(ready->second) : glyphs_.typeset(key.text, key.face, key.size, key.shift);
    entry->second = {make_texture(renderer_, in_white(ink.coverage)), ink.box()};
  }
  // Stamped on every use, not just the first, or a line that stays on the screen would be dropped
  // and typeset again.
  entry->second.last_used = frame_;
  return entry->second;
}

void TextPainter::end_frame() {
  ahead_.clear();
  ++frame_;
  std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.last_used > kKeptFrames; });
}

}  // namespace runtime
