#include "runtime/sdl/frame_pictures.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "runtime/sdl/glyph_cache.h"
#include "runtime/sdl/image_file.h"

namespace runtime {
namespace {

constexpr double kSmallestSide = 16;
constexpr double kLargestSide = 2048;
// Above this a sprite is soft enough without extra samples, and they would cost much memory.
constexpr double kOversampledSide = 256;
constexpr double kLargestSurfaceSide = 4096;

// Sizes go in half octaves. Small sprites get up to two texels to the pixel, which linear filtering averages
// exactly, so they stay crisp at any sub-pixel position.
int size_step(double side_on_screen) {
  const double side = std::clamp(side_on_screen, kSmallestSide, kLargestSide);
  return static_cast<int>(std::ceil(2 * std::log2(side))) + (side <= kOversampledSide ? 1 : 0);
}

// Follows the renderer's passes: the cameras that remap a list, and the lists of the surfaces it shows. Visits
// every other command with its list and its transform to the screen.
template <class Visit>
void for_each_drawn(const DrawList& list, Vec2 pixels, const Visit& visit) {
  const Rect target{{}, pixels};
  Transform to_screen = Transform::mapping({{}, list.size}, target);
  for (const DrawCommand& command : list.commands) {
    if (const auto* camera = std::get_if<CameraCommand>(&command)) {
      to_screen = Transform::mapping(camera->area, target);
    } else if (const auto* surface = std::get_if<SurfaceCommand>(&command)) {
      const Vec2 inner = surface_pixels(to_screen(surface->box));
      if (inner.x >= 1 && inner.y >= 1) for_each_drawn(*surface->surface.content(), inner, visit);
    } else {
      visit(list, command, to_screen);
    }
  }
}

}  // namespace

bool is_masked(const SpriteCommand& command) {
  return command.corner_radius > 0 && command.box.w > 0 && command.box.h > 0;
}

SpriteKey key_of(const SpriteCommand& command, Vec2 scale) {
  const SpriteInfo& sprite = *command.sprite;
  const Vec2 on_screen = command.box.size() * scale;
  const double larger_scale = std::max(std::abs(on_screen.x) / sprite.size.x, std::abs(on_screen.y) / sprite.size.y);
  // Only shared pictures are trimmed.
  const bool trims = !is_masked(command) && !sprite.texture_group.empty();
  return {&sprite, command.frame, size_step(larger_scale * std::max(sprite.size.x, sprite.size.y)), trims};
}

std::optional<Bitmap> rasterise(const SpriteKey& key, const SpriteCatalog& catalog) {
  const SpriteInfo& sprite = *key.sprite;
  const double longer_side = std::round(std::exp2(key.size_step / 2.0));
  const Vec2 size = sprite.size * (longer_side / std::max(sprite.size.x, sprite.size.y));
  const auto path = catalog.locate(sprite, key.frame);
  if (!path) return std::nullopt;
  return decode_image_at(*path, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
}

Vec2 surface_pixels(Rect on_screen) {
  return {std::round(std::min(on_screen.w, kLargestSurfaceSide)),
          std::round(std::min(on_screen.h, kLargestSurfaceSide))};
}

FrameAhead rasterise_ahead(const DrawList& frame, Vec2 pixels, const SpriteCatalog& catalog, FontBook& fonts) {
  std::set<SpriteKey> sprites;
  std::set<LineKey> lines;
  for_each_drawn(frame, pixels, [&](const DrawList& list, const DrawCommand& command, const Transform& to_screen) {
    if (const auto* sprite = std::get_if<SpriteCommand>(&command); sprite && sprite->box.w != 0 && sprite->box.h != 0) {
      sprites.insert(key_of(*sprite, to_screen.scale));
    } else if (const auto* text = std::get_if<TextCommand>(&command)) {
      for (PlacedLine& line : place_lines(fonts, list.text_of(*text), text->position, text->style, to_screen)) {
        lines.insert(std::move(line.key));
      }
    }
  });
  FrameAhead ahead;
  for (const SpriteKey& key : sprites) {
    if (auto bitmap = rasterise(key, catalog)) ahead.pictures.emplace(key, std::move(*bitmap));
  }
  GlyphCache glyphs(fonts);
  for (const LineKey& key : lines) ahead.lines.emplace(key, glyphs.typeset(key.text, key.face, key.size, key.shift));
  return ahead;
}

}  // namespace runtime
