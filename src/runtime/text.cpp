/*
 * Drawing here only queues work: draw_text appends the characters to the canvas's shared text
 * buffer, together with a command that refers to them by offset and length. Measuring goes
 * straight to the engine's font layout and knows nothing of a style's scale, so callers multiply
 * the result by their own.
 */
#include "runtime/text.h"

#include "runtime/engine.h"
#include "runtime/sdl/typeface.h"

namespace runtime {

void draw_text(std::string_view text, Vec2 position, const TextStyle& style) {
  if (text.empty() || style.alpha <= 0 || style.scale <= 0) return;
  DrawList& canvas = *engine().canvas;
  // The offset is the buffer's size before the append, so the command has to be built first: with
  // 10 bytes stored, a text of 4 bytes becomes {10, 4}.
  canvas.commands.emplace_back(TextCommand{{canvas.text.size(), text.size()}, position, style});
  canvas.text += text;
}

Vec2 text_size(std::string_view text, Font font, double wrap, double line_spacing) {
  return engine().fonts.lay_out(text, {.font = font, .wrap = wrap, .line_spacing = line_spacing}).box.size();
}

double text_width(std::string_view text, Font font, double wrap) { return text_size(text, font, wrap).x; }

double text_height(std::string_view text, Font font, double wrap) { return text_size(text, font, wrap).y; }

double line_height(Font font) { return engine().fonts.typeface(font.face).line_height() * font.size; }

double scale_to_fit(std::string_view text, Font font, double width) {
  const double natural = text_width(text, font);
  // A text 200 wide in a width of 150 gives 0.75. The second test guards the division when the
  // text measures 0 and the width is negative.
  return natural > width && natural > 0 ? width / natural : 1;
}

bool has_glyph(Face face, char32_t code_point) { return engine().fonts.typeface(face).has_glyph(code_point); }

}  // namespace runtime
