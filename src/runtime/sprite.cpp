/*
 * Offers sprites as free functions over the current engine. Lookups go to its catalogue, and
 * drawing only appends a command to the list that its canvas points at, so the same calls serve
 * the screen and a surface being painted. The commands carry pointers to catalogue entries, which
 * therefore must stay where they are. For an unknown sprite the size is zero, the frame count is 1
 * and nothing is drawn.
 */
#include "runtime/sprite.h"

#include "runtime/engine.h"

namespace runtime {
namespace {

std::optional<Sprite> handle_of(const SpriteInfo* info) {
  return info ? std::optional(Sprite(info->name)) : std::nullopt;
}

// The second remainder brings negative frames into range: of 8 frames, -1 becomes 7 and 9 becomes
// 1.
int wrapped_frame(const SpriteInfo& info, int frame) { return (frame % info.frames + info.frames) % info.frames; }

}  // namespace

// Uses find() and not require(), so a name that does not exist gives nothing without a report.
std::optional<Sprite> sprite_named(std::string_view name) { return handle_of(engine().sprites.find(Sprite(name))); }

std::optional<Sprite> sprite_load(std::string_view data_path) {
  return handle_of(engine().sprites.load_picture(data_path));
}

void sprite_folder_share_textures(std::string_view folder) { engine().sprites.share_textures(folder); }

void sprite_free(Sprite sprite) {
  // The entry itself stays, so commands already recorded still point at something valid.
  if (SpriteInfo* info = engine().sprites.find(sprite)) ++info->generation;
}

Vec2 sprite_size(Sprite sprite) {
  const SpriteInfo* info = engine().sprites.require(sprite);
  return info ? info->size : Vec2{};
}

int sprite_frames(Sprite sprite) {
  const SpriteInfo* info = engine().sprites.require(sprite);
  return info ? info->frames : 1;
}

void draw_sprite(Sprite sprite, Vec2 position, const SpriteStyle& style) {
  Engine& host = engine();
  const SpriteInfo* info = host.sprites.require(sprite);
  if (!info || style.alpha <= 0) return;
  const Vec2 scale{style.scale.x, style.scale.y};
  // The box is relative to the position: a sprite of 100 by 50 with its origin in the middle, at
  // scale 2, gets a corner at (-100, -50) and a size of 200 by 100.
  host.canvas->commands.emplace_back(SpriteCommand{.sprite = info,
                                                   .frame = wrapped_frame(*info, style.frame),
                                                   .position = position,
                                                   .box = {-info->origin * scale, info->size * scale},
                                                   .angle = style.angle,
                                                   .paint = {style.color, style.alpha}});
}

void draw_sprite_stretched(Sprite sprite, Rect box, const StretchStyle& style) {
  Engine& host = engine();
  const SpriteInfo* info = host.sprites.require(sprite);
  if (!info || style.alpha <= 0) return;
  // The caller's box is used as it is, with no position or angle.
  host.canvas->commands.emplace_back(SpriteCommand{.sprite = info,
                                                   .frame = wrapped_frame(*info, style.frame),
                                                   .box = box,
                                                   .paint = {style.color, style.alpha},
                                                   .corner_radius = style.corner_radius});
}

}  // namespace runtime
