#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/data_folders.h"
#include "runtime/text.h"

namespace runtime {

class Typeface;

struct TextLine {
  std::string_view text;
  double width = 0;
  // Of its top-left corner from the text's position, before scaling and turning.
  Vec2 offset;
};

struct TextLayout {
  std::vector<TextLine> lines;
  // Relative to the text's position, before scaling and turning.
  Rect box;
};

// The faces of "fonts/" and all measuring. Measures do not depend on the screen's density.
class FontBook {
 public:
  explicit FontBook(const DataFolders& data);
  ~FontBook();

  // Opens the file on first use; throws an Error that names it.
  Typeface& typeface(Face face);
  // How far the pen moves from the start of a character to the start of the next one (0 for none), in ems.
  double advance(Face face, char32_t character, char32_t next);
  double line_width(std::string_view line, Font font);
  // The lines point into the text.
  TextLayout lay_out(std::string_view text, const TextStyle& style);

 private:
  // The length in bytes of the first line of a paragraph.
  std::size_t fitting_length(std::string_view paragraph, Font font, double wrap);

  const DataFolders& data_;
  std::array<std::unique_ptr<Typeface>, kFaceCount> typefaces_;
  std::unordered_map<std::uint64_t, double> advances_;
};

}  // namespace runtime
