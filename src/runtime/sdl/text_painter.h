#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "runtime/draw_list.h"
#include "runtime/font_book.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/mesh.h"
#include "runtime/sdl/typeface.h"

namespace runtime {

// Draws text from an atlas of glyphs, each made for the very size and sub-pixel position at which it reaches
// the screen.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, Mesh& mesh, FontBook& fonts);

  void draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen);

 private:
  struct GlyphKey {
    Face face;
    char32_t character;
    // Both in quarter pixels.
    int size;
    int phase;
  };
  struct Glyph {
    // From the pen, in pixels.
    Rect box;
    // In the atlas, from 0 to 1.
    Rect source;
  };

  void draw_line(std::string_view line, Vec2 pen, double pixels_per_em, const TextStyle& style);
  const Glyph& glyph(const GlyphKey& key);
  Glyph make_glyph(const GlyphKey& key);
  // Finds room for the coverage, starting the atlas afresh when it is full.
  Rect store(const Bitmap& coverage);

  Mesh& mesh_;
  FontBook& fonts_;
  TextureHandle atlas_;
  SDL_Rect shelf_{};
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::map<std::tuple<Face, char32_t, int>, MasterGlyph> masters_;
};

}  // namespace runtime
