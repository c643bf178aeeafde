/*
 * Measures text and breaks it into placed lines. lay_out() splits at newlines, lets
 * fitting_length() cut each paragraph to the wrap width, and sizes the lines with line_width().
 * Both of these add up advance(), which opens a typeface when first needed and remembers each pair
 * of characters. Widths are summed in ems and multiplied by the font size at the end, so one cache
 * serves all sizes.
 */
#include "runtime/font_book.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "runtime/diagnostics.h"
#include "runtime/maths.h"
#include "runtime/sdl/typeface.h"
#include "runtime/utf8.h"

namespace runtime {
namespace {

// In the order of Face, whose value is the index.
constexpr std::array<std::string_view, kFaceCount> kFiles = {
    "fonts/Inter-Thin.otf", "fonts/Inter-Light.otf",  "fonts/Inter-Regular.otf",         "fonts/Inter-Medium.otf",
    "fonts/Inter-Bold.otf", "fonts/Inter-Italic.otf", "fonts/JetBrainsMono-Regular.ttf",
};
// Enough for the highest Unicode code point, 0x10FFFF, so two characters and the face fit into one
// 64-bit key without overlapping.
constexpr unsigned kCodePointBits = 21;

// How much of the box lies left of and above the position.
Vec2 anchor_share(Anchor anchor) {
  // Anchors count in rows of three: index 5 gives {2, 1} / 2 = {1, 0.5}, the middle of the right
  // edge.
  const int index = static_cast<int>(anchor);
  return Vec2{index % 3, index / 3} / 2;
}

}  // namespace

FontBook::FontBook(const DataFolders& data) : data_(data) {}

FontBook::~FontBook() = default;

Typeface& FontBook::typeface(Face face) {
  const auto index = static_cast<std::size_t>(face);
  if (!typefaces_[index]) {
    const auto path = data_.locate(kFiles[index]);
    if (!path) throw Error(fmt::format("{}: the font is missing", kFiles[index]));
    typefaces_[index] = std::make_unique<Typeface>(*path);
  }
  return *typefaces_[index];
}

double FontBook::advance(Face face, char32_t character, char32_t next) {
  const std::uint64_t key = (static_cast<std::uint64_t>(face) << kCodePointBits | character) << kCodePointBits | next;
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  // Control characters take no room. This also covers the 0 that stands for "no previous
  // character" at the start of a line.
  if (character < U' ') return 0;
  Typeface& font = typeface(face);
  return advances_[key] = font.advance(character) + (next > U' ' ? font.kerning(character, next) : 0);
}

double FontBook::line_width(std::string_view line, Font font) {
  double ems = 0;
  char32_t previous = 0;
  for (std::size_t offset = 0; offset < line.size();) {
    const char32_t character = utf8_next(line, offset);
    // A character is added once its successor is known, because kerning depends on the pair: "AB"
    // adds nothing at A, then A before B, and B after the loop.
    ems += advance(font.face, std::exchange(previous, character), character);
  }
  return (ems + advance(font.face, previous, 0)) * font.size;
}

std::size_t FontBook::fitting_length(std::string_view paragraph, Font font, double wrap) {
  double pen = 0;
  char32_t previous = 0;
  std::size_t last_space = 0;
  // A word wider than the line, such as a folder's path, had better break where a name ends.
  std::size_t after_last_slash = 0;
  for (std::size_t offset = 0; offset < paragraph.size();) {
    const std::size_t start = offset;
    const char32_t character = utf8_next(paragraph, offset);
    // Marks the start of a run of spaces, and does so before the overflow test: a space that does
    // not fit itself still ends the line after a whole word.
    if (character == U' ' && previous != U' ') last_space = start;
    pen += advance(font.face, std::exchange(previous, character), character);
    // The tolerance keeps rounding errors from breaking a line that fits exactly.
    const bool overflows = (pen + advance(font.face, character, 0)) * font.size > wrap + kTolerance;
    // The first character is taken even if it is too wide; otherwise lay_out() would never get
    // further.
    if (overflows && start > 0) {
      if (last_space > 0) return last_space;
      return after_last_slash > 0 ? after_last_slash : start;
    }
    // Set after the test, so a slash counts only if it fitted. It stays at the end of its line.
    if (character == U'/' && start > 0) after_last_slash = offset;
  }
  return paragraph.size();
}

TextLayout FontBook::lay_out(std::string_view text, const TextStyle& style) {
  TextLayout layout;
  if (text.empty()) return layout;
  const double own_height = typeface(style.font.face).line_height() * style.font.size;
  const double spacing = style.line_spacing > 0 ? style.line_spacing : own_height;
  Vec2 size;
  // "<=" gives a text that ends in a newline its empty last line: for "a\n" the second round
  // starts at 2, the size.
  for (std::size_t start = 0; start <= text.size();) {
    std::string_view paragraph = text.substr(start, text.find('\n', start) - start);
    start += paragraph.size() + 1;
    do {
      const auto line =
          paragraph.substr(0, style.wrap > 0 ? fitting_length(paragraph, style.font, style.wrap) : paragraph.size());
      const double top = spacing * static_cast<double>(layout.lines.size());
      layout.lines.push_back({line, line_width(line, style.font), {0, top}});
      // The spacing counts between lines only: three lines of height 34 at spacing 40 make 2 * 40
      // + 34 = 114.
      size = {std::max(size.x, layout.lines.back().width), top + own_height};
      // Spaces at a break are dropped, so the next line starts with a word. If only spaces remain,
      // the paragraph ends.
      paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
    } while (!paragraph.empty());
  }
  const Vec2 share = anchor_share(style.anchor);
  layout.box = {-size * share, size};
  // Each line is aligned by its own width: centred lines of 100 and 60 start at -50 and -30.
  for (TextLine& line : layout.lines) line.offset += Vec2{-line.width * share.x, layout.box.y};
  return layout;
}

}  // namespace runtime
