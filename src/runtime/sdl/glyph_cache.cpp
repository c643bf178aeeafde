/*
 * Sets a line of text as one coverage bitmap. typeset moves a pen along the characters, asks glyph
 * for ink at the pen's sub-pixel position and stamps the inks together. A glyph not met before is
 * shrunk from a large master, which is rasterised once and kept.
 */
#include "runtime/sdl/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/maths.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

constexpr int kSmallMaster = 128;
constexpr int kLargeMaster = 384;
// A master is fine enough when it has this many pixels to the screen's one.
constexpr int kLeastOversampling = 3;
// Text that grows or shrinks leaves a trail of sizes that are never seen again.
constexpr std::size_t kMostGlyphs = 8192;
constexpr int kFullCoverage = 255;

Rect enclosing(Rect a, Rect b) {
  return Rect::corners({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
}

// Adds coverage where glyphs overlap and stops at full, so 200 and 100 give 255. The line must
// already have room for the glyph at that corner.
void stamp(Bitmap& line, const Bitmap& glyph, Vec2 corner) {
  for (int y = 0; y < glyph.height; ++y) {
    std::uint8_t* row = line.at(round_to_int(corner.x), round_to_int(corner.y) + y);
    for (int x = 0; x < glyph.width; ++x)
      row[x] = static_cast<std::uint8_t>(std::min(row[x] + *glyph.at(x, y), kFullCoverage));
  }
}

}  // namespace

Ink GlyphCache::typeset(std::string_view line, Face face, int size, int shift) {
  // Emptied before the first glyph is taken, as placed holds pointers into the map. Insertions
  // leave those valid; clearing halfway would not.
  if (glyphs_.size() > kMostGlyphs) glyphs_.clear();
  std::vector<std::pair<const Ink*, Rect>> placed;
  Rect bounds;
  double pen = shift;
  char32_t previous = 0;
  for (std::size_t offset = 0; offset < line.size();) {
    const char32_t character = utf8_next(line, offset);
    pen += size * fonts_.advance(face, std::exchange(previous, character), character);
    if (character <= U' ') continue;
    // At four steps to the pixel, position 13 is pixel 3 with a shift of 1. A negative position
    // would give a negative remainder, so it is held at 0.
    const int position = std::max(round_to_int(pen), 0);
    const Ink& ink = glyph(face, character, size, position % kSubpixels);
    placed.emplace_back(&ink, ink.box().moved({position / kSubpixels, 0}));
    bounds = enclosing(bounds, placed.back().second);
  }
  // The clear border gives turned text a soft edge.
  bounds = bounds.grown(1);
  Ink result{Bitmap(round_to_int(bounds.w), round_to_int(bounds.h), 1), bounds.position()};
  for (const auto& [ink, box] : placed) stamp(result.coverage, ink->coverage, box.position() - bounds.position());
  return result;
}

const Ink& GlyphCache::glyph(Face face, char32_t character, int size, int shift) {
  const auto [entry, is_new] = glyphs_.try_emplace({face, character, size, shift});
  if (!is_new) return entry->second;
  const double pixels_per_em = static_cast<double>(size) / kSubpixels;
  // 42.5 pixels to the em need 127.5 and use the small master; 42.75 need 128.25 and use the large
  // one.
  const int master_size = pixels_per_em * kLeastOversampling <= kSmallMaster ? kSmallMaster : kLargeMaster;
  const Ink& large = master(face, character, master_size);
  if (large.coverage.bytes.empty()) return entry->second;

  const double shrink = pixels_per_em / master_size;
  const Rect exact{large.offset * shrink + Vec2{shift, 0} / kSubpixels, large.box().size() * shrink};
  const Rect box =
      Rect::corners({std::floor(exact.x), std::floor(exact.y)}, {std::ceil(exact.right()), std::ceil(exact.bottom())});
  // The whole-pixel box in master pixels, which may reach past the master's edge. At 16 pixels to
  // the em from a master of 128, ink from 0.25 to 5.75 gets the box 0 to 6, so the part starts at
  // -2 and is 48 wide.
  const Rect part{(box.position() - exact.position()) / shrink, box.size() / shrink};
  return entry->second = {resampled(large.coverage, part, round_to_int(box.w), round_to_int(box.h)), box.position()};
}

const Ink& GlyphCache::master(Face face, char32_t character, int pixels_per_em) {
  const auto [entry, is_new] = masters_.try_emplace({face, character, pixels_per_em});
  if (is_new) entry->second = fonts_.typeface(face).rasterise(character, pixels_per_em);
  return entry->second;
}

}  // namespace runtime
