/*
 * Breaks a text into paragraphs of measured words, then fits the words greedily into lines and
 * gives each word a fixed position. Measuring needs the font but layout needs only the widths, so
 * one words list can be laid out under several sets of rules. The text's height grows line by line
 * and is the y of the words placed next, so lines must be placed in order.
 */
#include "app/intro/justified_text.h"

#include <cmath>
#include <span>

#include "core/strings.h"

namespace app {

using namespace runtime;

namespace {

using Words = std::span<const MeasuredWord>;

std::vector<MeasuredWord> measure_words(std::string_view paragraph, Font font) {
  std::vector<MeasuredWord> words;
  // Each extra space arrives as an empty piece. "a", three spaces and "b" give "a", "", "" and
  // "b", so the first word becomes "a" with two spaces and the third space is the word gap.
  // Leading spaces have no word to join and are dropped.
  for (const std::string& piece : core::string_split(paragraph, " ")) {
    if (!piece.empty()) {
      words.push_back({piece});
    } else if (!words.empty()) {
      words.back().text += ' ';
    }
  }
  // Measured only now, because the loop above may still add spaces to a word.
  for (MeasuredWord& word : words) word.width = text_width(word.text, font);
  return words;
}

// At least one. A word that is too wide for any line never ends one.
std::size_t words_that_fit(Words words, double indent, const Justification& rules) {
  const double line_width = rules.x_max - rules.x_min;
  double used = indent;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    // With a line of 100, no indent, a gap of 5 and widths 40, 30 and 30, the second word would
    // end at 75 and fits, the third would end at 110, so the line takes two.
    used += words[i].width + rules.word_gap;
    if (used + words[i + 1].width > line_width && words[i].width <= line_width) return i + 1;
  }
  return words.size();
}

void place_left_aligned(Words line, const Justification& rules, JustifiedText& text) {
  double x = rules.x_min;
  for (const MeasuredWord& word : line) {
    text.words.push_back({word.text, {x, text.height}});
    x += word.width + rules.word_gap;
  }
}

void place_justified(Words line, double indent, const Justification& rules, JustifiedText& text) {
  double x = rules.x_min + indent;
  // What the words leave over is shared equally by the gaps. From 0 to 100 without indent, widths
  // 30, 20 and 20 leave 30, so the words start at 0, 45 and 80.
  double spare = rules.x_max - x;
  for (const MeasuredWord& word : line) spare -= word.width;
  const Words leading = line.first(line.size() - 1);
  for (const MeasuredWord& word : leading) {
    text.words.push_back({word.text, {std::round(x), text.height}});
    x += word.width + spare / static_cast<double>(leading.size());
  }
  // Placed back from the right edge, so that rounding can't move it off that edge.
  text.words.push_back({line.back().text, {rules.x_max - line.back().width, text.height}});
}

void place_paragraph(Words words, const Justification& rules, JustifiedText& text) {
  for (double indent = rules.indent; !words.empty(); indent = 0) {
    const Words line = words.first(words_that_fit(words, indent, rules));
    words = words.subspan(line.size());
    // The line has already been taken off, so no words left means that this was the paragraph's
    // last line. A single word has no gap to stretch.
    if (words.empty() || line.size() == 1) {
      place_left_aligned(line, rules, text);
    } else {
      place_justified(line, indent, rules, text);
    }
    text.height += rules.line_gap;
  }
}

}  // namespace

WordsList justify_create_words_list(std::string_view text, Font font) {
  WordsList paragraphs;
  for (const std::string& paragraph : core::string_split(core::string_replace_all(text, "\r\n", "#"), "#")) {
    paragraphs.push_back(measure_words(paragraph, font));
  }
  return paragraphs;
}

JustifiedText justify_lay_out(const WordsList& paragraphs, const Justification& rules) {
  JustifiedText text;
  for (const auto& paragraph : paragraphs) {
    // Comparing addresses finds the first paragraph, which gets no gap above it.
    if (&paragraph != &paragraphs.front()) text.height += rules.paragraph_gap;
    place_paragraph(paragraph, rules, text);
  }
  return text;
}

void justify_draw_text(const JustifiedText& text, double y, const TextStyle& style) {
  for (const PlacedWord& word : text.words) draw_text(word.text, word.position + Vec2{0, y}, style);
}

}  // namespace app
