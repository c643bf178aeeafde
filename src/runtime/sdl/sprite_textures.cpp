/*
 * Keeps a texture for each sprite frame that is drawn. A frame is loaded on first request, from
 * the pictures made ahead if it is there, and goes to the atlas of its sprite's group or, failing
 * that, to a texture of its own. Each request stamps the entry with the current frame number, by
 * which end_frame finds those that have gone unused.
 */
#include "runtime/sdl/sprite_textures.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/maths.h"

namespace runtime {
namespace {

constexpr int kKeptFrames = 20 * kFramesPerSecond;

}  // namespace

TextureArea SpriteTextures::get(const SpriteKey& key) {
  auto [position, is_new] = entries_.try_emplace(key);
  Entry& entry = position->second;
  // A failed load leaves an empty entry behind, so the file is not tried and reported again at
  // every draw.
  if (is_new) load(entry, key);
  entry.generation = key.sprite->generation;
  entry.last_used = frame_;
  return entry.slot ? TextureAtlas::area_of(*entry.slot) : TextureArea{entry.texture.get()};
}

void SpriteTextures::load(Entry& entry, const SpriteKey& key) {
  const auto ready = ahead_.find(key);
  const auto bitmap = ready != ahead_.end() ? std::optional(std::move(ready->second)) : rasterise(key, catalog_);
  const SpriteInfo& sprite = *key.sprite;
  if (!bitmap) {
    return console_.report_bad_asset(fmt::format("{}: frame {} is missing or does not decode", sprite.stem, key.frame));
  }
  if (!sprite.texture_group.empty()) {
    entry.atlas = &atlas(sprite.texture_group);
    entry.slot = entry.atlas->add(*bitmap, key.trims);
  }
  // Reached without a slot when the sprite has no group or the atlas turned the picture down for
  // its size.
  if (!entry.slot) entry.texture = make_texture(renderer_, *bitmap);
}

TextureAtlas& SpriteTextures::atlas(const std::string& group) {
  // Entries point to their atlas; a map does not move its elements when it grows, so those
  // pointers hold.
  return atlases_.try_emplace(group, renderer_).first->second;
}

TextureAtlas* SpriteTextures::atlas_of(SDL_Texture* page) {
  for (auto& [group, atlas] : atlases_) {
    if (atlas.holds(page)) return &atlas;
  }
  return nullptr;
}

void SpriteTextures::end_frame() {
  ahead_.clear();
  // The sweep visits every entry, so it runs once in kFramesPerSecond frames.
  if (++frame_ % kFramesPerSecond != 0) return;
  std::erase_if(entries_, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool is_stale = frame_ - entry.last_used > kKeptFrames || entry.generation != item.first.sprite->generation;
    // A texture of its own goes with the entry, but a place in an atlas must be given back.
    if (is_stale && entry.slot) entry.atlas->remove(*entry.slot);
    return is_stale;
  });
}

}  // namespace runtime
