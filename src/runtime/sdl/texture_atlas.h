#pragma once

#include <list>
#include <optional>
#include <vector>

#include "runtime/sdl/handles.h"
#include "runtime/sdl/mesh.h"

namespace runtime {

// Large textures that each hold many small pictures, so that drawing those pictures by turns keeps to one texture
// and the graphics driver gets them in few batches. Every picture is framed by a copy of its own edge pixels, so
// filtering at its edge sees what it would see in a texture of its own. A picture may be trimmed to the part
// that is not wholly clear, which then is all that needs drawing. Each page also keeps a patch of white, on which
// plain colour between the pictures can be drawn without a change of texture.
class TextureAtlas {
 public:
  // A row of pictures of about one height, filled from the left.
  struct Shelf {
    int y;
    int height;
    int used_width = 0;
  };

  struct Page {
    TextureHandle texture;
    std::vector<Shelf> shelves;
    // Areas of pictures that have been removed, for pictures of the same size.
    std::vector<SDL_Rect> free_areas;
    int pictures = 0;
    Vec2 white;
  };

  // Where a picture went: the area includes its frame.
  struct Slot {
    Page* page;
    SDL_Rect area;
    // The part of the picture that was kept, 0 to 1.
    Rect kept{0, 0, 1, 1};
  };

  explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Nothing for a picture too large to share a page.
  std::optional<Slot> add(const Bitmap& rgba, bool trims);
  // Room for an untrimmed picture of that size on the page of that texture, for `fill`; nothing if the page is not
  // this atlas's or has no room.
  std::optional<Slot> reserve(SDL_Texture* page, int width, int height);
  // With a picture of the size reserved, whatever it held before.
  static void fill(const Slot& slot, const Bitmap& rgba);
  bool holds(SDL_Texture* page) const;
  // A page that is left empty is let go.
  void remove(const Slot& slot);
  static TextureArea area_of(const Slot& slot);

 private:
  Page& new_page();
  std::optional<Slot> place(int width, int height);
  static void upload(const Slot& slot, const Bitmap& rgba, const SDL_Rect& part);
  // In an area left by a picture of the same size.
  static std::optional<Slot> reuse(Page& page, int width, int height);
  // At the end of a shelf of about that height, opening one if there is room.
  static std::optional<Slot> shelve(Page& page, int width, int height);
  static std::optional<Slot> place_on(Page& page, int width, int height);

  SDL_Renderer* renderer_;
  std::list<Page> pages_;
};

}  // namespace runtime
