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

SDL_Texture* SpriteTextures::get(const SpriteInfo& sprite, int frame, Vec2 size_on_screen) {
  const double scale = std::max(std::abs(size_on_screen.x) / sprite.size.x, std::abs(size_on_screen.y) / sprite.size.y);
  const int step = size_step(scale * std::max(sprite.size.x, sprite.size.y));
  auto [position, is_new] = entries_.try_emplace({&sprite, frame, step});
  Entry& entry = position->second;
  if (is_new) entry.texture = load(sprite, frame, std::exp2(step / 2.0));
  entry.generation = sprite.generation;
  entry.last_used = frame_;
  return entry.texture.get();
}

TextureHandle SpriteTextures::load(const SpriteInfo& sprite, int frame, double longer_side) {
  const Vec2 size = sprite.size * (std::round(longer_side) / std::max(sprite.size.x, sprite.size.y));
  const auto path = catalog_.locate(sprite, frame);
  const auto bitmap =
      path ? decode_image_at(*path, static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)))
           : std::nullopt;
  if (bitmap) return make_texture(renderer_, *bitmap);
  console_.report_bad_asset(fmt::format("{}: frame {} is missing or does not decode", sprite.stem, frame));
  return nullptr;
}

void SpriteTextures::end_frame() {
  if (++frame_ % kFramesPerSecond != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    return frame_ - item.second.last_used > kKeptFrames ||
           item.second.generation != std::get<0>(item.first)->generation;
  });
}

}  // namespace runtime
