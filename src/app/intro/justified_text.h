#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace app {

struct MeasuredWord {
  std::string text;
  double width = 0;
};

// Paragraphs of words. An empty paragraph only adds its gap.
using WordsList = std::vector<std::vector<MeasuredWord>>;

// Each "#" ends a paragraph. Of several spaces in a row, all but the last stay in the word before them.
WordsList justify_create_words_list(std::string_view text, runtime::Font font);

struct Justification {
  double x_min = 0;
  double x_max = 0;
  // Of a paragraph's first line, unless that is also its last.
  double indent = 0;
  // The least gap between words, and the gap on a paragraph's last line.
  double word_gap = 0;
  // From one line to the next.
  double line_gap = 0;
  double paragraph_gap = 4;
};

struct PlacedWord {
  std::string text;
  // Its top left corner, with the text's top at 0.
  runtime::Vec2 position;
};

struct JustifiedText {
  std::vector<PlacedWord> words;
  double height = 0;
};

// Every line but a paragraph's last is flush with both edges.
JustifiedText justify_lay_out(const WordsList& paragraphs, const Justification& rules);
void justify_draw_text(const JustifiedText& text, double y, const runtime::TextStyle& style);

}  // namespace app
