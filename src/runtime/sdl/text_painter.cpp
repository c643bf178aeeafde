#include "runtime/sdl/text_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/maths.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

constexpr int kAtlasSide = 1024;
constexpr int kSubpixels = 4;
constexpr int kSmallMaster = 128;
constexpr int kLargeMaster = 384;
// Larger text is stretched from this size.
constexpr double kLargestGlyph = 256;

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, Mesh& mesh, FontBook& fonts)
    : mesh_(mesh), fonts_(fonts), atlas_(make_texture(renderer, kAtlasSide, kAtlasSide, SDL_TEXTUREACCESS_STATIC)) {}

void TextPainter::draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen) {
  const double pixels_per_em = style.font.size * style.scale * to_screen.scale.y;
  if (pixels_per_em < 1) return;
  const Vec2 baseline{0, fonts_.typeface(style.font.face).ascent() * style.font.size};
  mesh_.use_texture(atlas_.get());
  for (const TextLine& line : fonts_.lay_out(text, style).lines) {
    const Vec2 pen = position + rotated((line.offset + baseline) * style.scale, style.angle);
    draw_line(line.text, to_screen(pen), pixels_per_em, style);
  }
}

void TextPainter::draw_line(std::string_view line, Vec2 pen, double pixels_per_em, const TextStyle& style) {
  const double stretch = std::max(pixels_per_em / kLargestGlyph, 1.0);
  const int size = round_to_int(pixels_per_em / stretch * kSubpixels);
  const Paint paint{style.color, style.alpha};
  const Vec2 forwards = polar(pixels_per_em, style.angle);
  char32_t previous = 0;
  for (std::size_t offset = 0; offset < line.size();) {
    const char32_t character = utf8_next(line, offset);
    pen += forwards * fonts_.advance(style.font.face, std::exchange(previous, character), character);
    if (character <= U' ') continue;
    Vec2 origin = pen;
    int phase = 0;
    if (style.angle == 0) {
      const double quarters = std::round(pen.x * kSubpixels);
      origin = {std::floor(quarters / kSubpixels), std::round(pen.y)};
      phase = static_cast<int>(quarters - origin.x * kSubpixels);
    }
    const Glyph& shape = glyph({style.font.face, character, size, phase});
    auto corners = corners_of(shape.box);
    for (Vec2& corner : corners) corner = origin + rotated(corner * stretch, style.angle);
    mesh_.add_quad(corners, {paint, paint, paint, paint}, shape.source);
  }
}

const TextPainter::Glyph& TextPainter::glyph(const GlyphKey& key) {
  const std::uint64_t packed = std::uint64_t{key.character} << 32U | static_cast<unsigned>(key.size) << 8U |
                               static_cast<unsigned>(key.phase) << 4U | static_cast<unsigned>(key.face);
  if (const auto found = glyphs_.find(packed); found != glyphs_.end()) return found->second;
  const Glyph made = make_glyph(key);
  return glyphs_[packed] = made;
}

TextPainter::Glyph TextPainter::make_glyph(const GlyphKey& key) {
  const double size = static_cast<double>(key.size) / kSubpixels;
  const int master_size = size * 3 <= kSmallMaster ? kSmallMaster : kLargeMaster;
  auto [entry, is_new] = masters_.try_emplace({key.face, key.character, master_size});
  if (is_new) entry->second = fonts_.typeface(key.face).rasterise(key.character, master_size);
  const MasterGlyph& master = entry->second;
  if (master.coverage.bytes.empty()) return {};

  const double shrink = size / master_size;
  const Rect exact{master.offset * shrink + Vec2{static_cast<double>(key.phase) / kSubpixels, 0},
                   Vec2{master.coverage.width, master.coverage.height} * shrink};
  // A clear border keeps turned glyphs from sampling their neighbours.
  const Rect box =
      Rect::corners({std::floor(exact.x), std::floor(exact.y)}, {std::ceil(exact.right()), std::ceil(exact.bottom())})
          .grown(1);
  const Rect part{(box.position() - exact.position()) / shrink, box.size() / shrink};
  return {box, store(resampled(master.coverage, part, static_cast<int>(box.w), static_cast<int>(box.h)))};
}

Rect TextPainter::store(const Bitmap& coverage) {
  if (shelf_.x + coverage.width > kAtlasSide) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
  if (shelf_.y + coverage.height > kAtlasSide) {
    mesh_.flush();
    glyphs_.clear();
    shelf_ = {};
  }
  const SDL_Rect place{shelf_.x, shelf_.y, coverage.width, coverage.height};
  shelf_.x += place.w;
  shelf_.h = std::max(shelf_.h, place.h);

  Bitmap white(place.w, place.h);
  std::ranges::fill(white.bytes, SDL_ALPHA_OPAQUE);
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i) white.bytes[i * Bitmap::kRgba + 3] = coverage.bytes[i];
  SDL_UpdateTexture(atlas_.get(), &place, white.bytes.data(), white.pitch());
  return {Vec2{place.x, place.y} / kAtlasSide, Vec2{place.w, place.h} / kAtlasSide};
}

}  // namespace runtime
