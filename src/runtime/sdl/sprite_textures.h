#pragma once

#include <map>
#include <tuple>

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

  // No texture, with a report, when the file is missing or broken. A trimmed picture may keep only the part that
  // is not clear, which is all that needs drawing of a plain quad.
  TextureArea get(const SpriteInfo& sprite, int frame, Vec2 size_on_screen, bool trims);
  void end_frame();

 private:
  struct Entry {
    // One or the other.
    TextureHandle texture;
    std::optional<TextureAtlas::Slot> slot;
    TextureAtlas* atlas = nullptr;
    int generation = 0;
    long last_used = 0;
  };

  void load(Entry& entry, const SpriteInfo& sprite, int frame, double longer_side, bool trims);
  std::optional<Bitmap> rasterise(const SpriteInfo& sprite, int frame, double longer_side) const;
  TextureAtlas& atlas(const std::string& group);

  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  Console& console_;
  // By sprite, frame, size step and trimming.
  std::map<std::tuple<const SpriteInfo*, int, int, bool>, Entry> entries_;
  std::map<std::string, TextureAtlas, std::less<>> atlases_;
  long frame_ = 0;
};

}  // namespace runtime
