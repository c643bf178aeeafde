#pragma once

#include <map>
#include <tuple>

#include "runtime/sdl/handles.h"
#include "runtime/sprite_catalog.h"

namespace runtime {

// Rasterises sprite frames on first use, near the size at which they reach the screen, and forgets them when
// they have not been drawn for a while.
class SpriteTextures {
 public:
  SpriteTextures(SDL_Renderer* renderer, const SpriteCatalog& catalog, Console& console)
      : renderer_(renderer), catalog_(catalog), console_(console) {}

  // Null, with a report, when the file is missing or broken.
  SDL_Texture* get(const SpriteInfo& sprite, int frame, Vec2 size_on_screen);
  void end_frame();

 private:
  struct Entry {
    TextureHandle texture;
    int generation = 0;
    long last_used = 0;
  };

  TextureHandle load(const SpriteInfo& sprite, int frame, double longer_side);

  SDL_Renderer* renderer_;
  const SpriteCatalog& catalog_;
  Console& console_;
  // By sprite, frame and size step.
  std::map<std::tuple<const SpriteInfo*, int, int>, Entry> entries_;
  long frame_ = 0;
};

}  // namespace runtime
