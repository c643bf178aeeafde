#pragma once

#include <map>

#include "runtime/sdl/glyph_cache.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/mesh.h"
#include "runtime/sdl/text_lines.h"

namespace runtime {

// Draws each line of text as one picture, which it keeps while the line stays on the screen. Without a GPU a
// quad for each glyph would cost more than all the rest of a frame.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, Mesh& mesh, FontBook& fonts)
      : renderer_(renderer), mesh_(mesh), fonts_(fonts), glyphs_(fonts) {}

  void draw(std::string_view text, Vec2 position, const TextStyle& style, const Transform& to_screen);
  // Lines typeset ahead, which the next frame uploads instead of typesetting them; those it does not draw are let
  // go after it.
  void adopt(FrameLines lines) { ahead_ = std::move(lines); }
  void end_frame();

 private:
  struct Line {
    TextureHandle texture;
    // From the pen, in pixels.
    Rect box;
    long last_used = 0;
  };

  void draw_line(const PlacedLine& placed, const TextStyle& style);
  const Line& line(const LineKey& key);

  SDL_Renderer* renderer_;
  Mesh& mesh_;
  FontBook& fonts_;
  GlyphCache glyphs_;
  std::map<LineKey, Line> lines_;
  FrameLines ahead_;
  long frame_ = 0;
};

}  // namespace runtime
