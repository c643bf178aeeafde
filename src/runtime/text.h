#pragma once

#include <string_view>

#include "runtime/color.h"
#include "runtime/font.h"
#include "runtime/geometry.h"

// UTF-8 text. A line ends at '\n' and, given a wrap width, at the last space that fits; a word that is wider
// than the line is broken after the last slash that fits, or else where the line is full.
namespace runtime {

// Which point of the text's box lies at the position. Lines are aligned to the same side.
enum class Anchor { top_left, top, top_right, left, centre, right, bottom_left, bottom, bottom_right };

struct TextStyle {
  Font font;
  Color color = kBlack;
  double alpha = 1;
  Anchor anchor = Anchor::top_left;
  // Before scaling; 0 never wraps.
  double wrap = 0;
  // From one line to the next, before scaling; 0 is the font's own.
  double line_spacing = 0;
  double scale = 1;
  double angle = 0;
};

void draw_text(std::string_view text, Vec2 position, const TextStyle& style);

// The widest line and the height of all lines; zero for an empty text.
Vec2 text_size(std::string_view text, Font font, double wrap = 0, double line_spacing = 0);
double text_width(std::string_view text, Font font, double wrap = 0);
double text_height(std::string_view text, Font font, double wrap = 0);
double line_height(Font font);

// The scale, at most 1, at which the text is no wider than `width`.
double scale_to_fit(std::string_view text, Font font, double width);

bool has_glyph(Face face, char32_t code_point);

}  // namespace runtime
