#pragma once

#include <map>
#include <string>
#include <tuple>

#include "runtime/draw_list.h"
#include "runtime/sdl/glyph_cache.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/mesh.h"

namespace runtime {

// Draws each line of text as one picture, which it keeps while the line stays on the screen. Without a GPU a
// quad for each glyph would cost more than all the rest of a frame.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, Mesh& mesh, FontBook& fonts)
      : renderer_(renderer), mesh_(mesh), fonts_(fonts), glyphs_(fonts) {}

  void draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen);
  void end_frame();

 private:
  struct Line {
    TextureHandle texture;
    // From the pen, in pixels.
    Rect box;
    long last_used = 0;
  };

  void draw_line(std::string_view text, Vec2 pen, double pixels_per_em, const TextStyle& style);
  const Line& line(std::string_view text, Face face, int size, int shift);

  SDL_Renderer* renderer_;
  Mesh& mesh_;
  FontBook& fonts_;
  GlyphCache glyphs_;
  std::map<std::tuple<int, int, Face, std::string>, Line> lines_;
  long frame_ = 0;
};

}  // namespace runtime
