#pragma once

#include <compare>
#include <map>
#include <optional>

#include "runtime/sdl/sprite_textures.h"

namespace runtime {

// Soft-edged white discs on the pages of shared textures, so that a disc drawn among a page's pictures is one quad
// on that page. As a polygon it would be some eighty thin triangles, and without a GPU the driver sets up each
// triangle on the main thread: a board with a score of glowing pieces spent a third of its frame on them.
class DiscPictures {
 public:
  // Where to draw the picture for a disc: over `box`, which lies on whole pixels.
  struct Placed {
    TextureArea area;
    Rect box;
  };

  explicit DiscPictures(SpriteTextures& sprites) : sprites_(sprites) {}

  // Of a disc of that centre and radius in pixels on the page of that texture; nothing when the texture is not a
  // shared page, the page has no room, or the disc is too small or too large to gain by it.
  std::optional<Placed> find(SDL_Texture* page, Vec2 centre, double radius);
  void end_frame();

 private:
  // The radius in quarters of a pixel, and where the centre falls within its pixel, in halves.
  struct Key {
    SDL_Texture* page;
    int radius;
    int x;
    int y;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    friend auto operator<=>(const Key&, const Key&) = default;
  };

  struct Entry {
    TextureAtlas* atlas;
    TextureAtlas::Slot slot;
    long last_used = 0;
  };

  std::optional<TextureAtlas::Slot> room(TextureAtlas& atlas, SDL_Texture* page, int side);
  std::optional<Entry> make(const Key& key, int side);

  SpriteTextures& sprites_;
  std::map<Key, Entry> entries_;
  long frame_ = 0;
};

}  // namespace runtime
