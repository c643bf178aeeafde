#include "runtime/sdl/sprite_textures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "runtime/maths.h"
#include "runtime/sdl/image_file.h"

namespace runtime {
namespace {

constexpr int kKeptFrames = 20 * kFramesPerSecond;
constexpr double kSmallestSide = 16;
constexpr double kLargestSide = 2048;
// Above this a sprite is soft enough without extra samples, and they would cost much memory.
constexpr double kOversampledSide = 256;

// Sizes go in half octaves. Small sprites get up to two texels to the pixel, which linear filtering averages
// exactly, so they stay crisp at any sub-pixel position.
int size_step(double side_on_screen) {
  const double side = std::clamp(side_on_screen, kSmallestSide, kLargestSide);
  return static_cast<int>(std::ceil(2 * std::log2(side))) + (side <= kOversampledSide ? 1 : 0);
}

}  // namespace

TextureArea SpriteTextures::get(const SpriteInfo& sprite, int frame, Vec2 size_on_screen, bool trims) {
  const double scale = std::max(std::abs(size_on_screen.x) / sprite.size.x, std::abs(size_on_screen.y) / sprite.size.y);
  const int step = size_step(scale * std::max(sprite.size.x, sprite.size.y));
  // Only shared pictures are trimmed.
  trims = trims && !sprite.texture_group.empty();
  auto [position, is_new] = entries_.try_emplace({&sprite, frame, step, trims});
  Entry& entry = position->second;
  if (is_new) load(entry, sprite, frame, std::exp2(step / 2.0), trims);
  entry.generation = sprite.generation;
  entry.last_used = frame_;
  return entry.slot ? TextureAtlas::area_of(*entry.slot) : TextureArea{entry.texture.get()};
}

void SpriteTextures::load(Entry& entry, const SpriteInfo& sprite, int frame, double longer_side, bool trims) {
  const auto bitmap = rasterise(sprite, frame, longer_side);
  if (!bitmap) {
    return console_.report_bad_asset(fmt::format("{}: frame {} is missing or does not decode", sprite.stem, frame));
  }
  if (!sprite.texture_group.empty()) {
    entry.atlas = &atlas(sprite.texture_group);
    entry.slot = entry.atlas->add(*bitmap, trims);
  }
  if (!entry.slot) entry.texture = make_texture(renderer_, *bitmap);
}

std::optional<Bitmap> SpriteTextures::rasterise(const SpriteInfo& sprite, int frame, double longer_side) const {
  const Vec2 size = sprite.size * (std::round(longer_side) / std::max(sprite.size.x, sprite.size.y));
  const auto path = catalog_.locate(sprite, frame);
  if (!path) return std::nullopt;
  return decode_image_at(*path, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
}

TextureAtlas& SpriteTextures::atlas(const std::string& group) {
  return atlases_.try_emplace(group, renderer_).first->second;
}

void SpriteTextures::end_frame() {
  if (++frame_ % kFramesPerSecond != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool is_stale =
        frame_ - entry.last_used > kKeptFrames || entry.generation != std::get<0>(item.first)->generation;
    if (is_stale && entry.slot) entry.atlas->remove(*entry.slot);
    return is_stale;
  });
}

}  // namespace runtime
