#pragma once

#include <map>

#include "runtime/sdl/frame_pictures.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/texture_atlas.h"
#include "runtime/sprite_catalog.h"

namespace runtime {

// Rasterises sprite frames on first use, near the size at which they reach the screen, and forgets them when
// they have not been drawn for a while. The sprites of a group share the pages of one atlas.
class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog, Console& console)
      : renderer_(renderer), catalog_(catalog), console_(console) {}

  // No texture, with a report, when the file is missing or broken.
  TextureArea get(const SpriteKey& key);
  // Pictures rasterised ahead, which the next frame uploads instead of rasterising them; those it does not draw
  // are let go after it.
  void adopt(FramePictures pictures) { ahead_ = std::move(pictures); }
  void end_frame();
  // The atlas that owns that page, if any.
  TextureAtlas* atlas_of(SDL_Texture* page);

 private:
  struct Entry {
    // One or the other.
    TextureHandle texture;
    std::optional<TextureAtlas::Slot> slot;
    TextureAtlas* atlas = nullptr;
    int generation = 0;
    long last_used = 0;
  };

  void load(Entry& entry, const SpriteKey& key);
  TextureAtlas& atlas(const std::string& group);

  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  Console& console_;
  std::map<SpriteKey, Entry> entries_;
  FramePictures ahead_;
  std::map<std::string, TextureAtlas, std::less<>> atlases_;
  long frame_ = 0;
};

}  // namespace runtime
