#pragma once

#include <memory>
#include <string>

#include "runtime/bitmap.h"

namespace runtime {

// The picture of a glyph or of a line.
struct Ink {
  Bitmap coverage;
  // Of the bitmap's top-left corner from the pen on the baseline, in its own pixels.
  Vec2 offset;

  Rect box() const { return {offset, {coverage.width, coverage.height}}; }
};

// One font file. Measures are in ems.
class Typeface {
 public:
  // Throws an Error that names the file.
  explicit Typeface(const std::string& path);
  ~Typeface();

  double ascent() const { return ascent_; }
  double line_height() const { return line_height_; }
  bool has_glyph(char32_t character) const;
  double advance(char32_t character) const;
  double kerning(char32_t left, char32_t right) const;
  Ink rasterise(char32_t character, int pixels_per_em);

 private:
  // How much wider the text makes a pair of neutral letters when it stands between them.
  double inner_width(std::u32string_view text) const;

  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
  double ascent_ = 0;
  double line_height_ = 0;
  int neutral_width_ = 0;
};

}  // namespace runtime
