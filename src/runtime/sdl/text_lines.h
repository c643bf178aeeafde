#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/font_book.h"
#include "runtime/sdl/typeface.h"

// How the renderer cuts text into lines, each typeset as one picture.
namespace runtime {

// What a line of text is typeset for. Equal keys give the same pixels.
struct LineKey {
  // The size of the em and the shift to the right, in sub-pixels.
  int size;
  int shift;
  Face face;
  std::string text;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
  friend auto operator<=>(const LineKey&, const LineKey&) = default;
};

// A line of a text as it reaches the screen: its picture's key, where its pen stands, and how much larger than its
// picture it is drawn.
struct PlacedLine {
  LineKey key;
  Vec2 pen;
  double stretch;
};

// The lines that a text drawn so makes, in screen pixels. Nothing when it would be less than a pixel high.
std::vector<PlacedLine> place_lines(FontBook& fonts, std::string_view text, Vec2 position, const TextStyle& style,
                                    const Transform& to_screen);

// Lines typeset ahead of the frame that draws them.
using FrameLines = std::map<LineKey, Ink>;

}  // namespace runtime
