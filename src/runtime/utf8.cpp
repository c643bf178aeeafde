/*
 * Converts between UTF-8 bytes and code points. The reading functions all step through utf8_next,
 * so they agree on what counts as one position, broken bytes included. Reaching a position means
 * walking over the text before it, so its cost grows with the distance.
 */
#include "runtime/utf8.h"

#include <utf8.h>

#include <iterator>

namespace runtime {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kFirstMultiByte = 0x80;

std::size_t skip(std::string_view text, std::size_t offset, int count) {
  // A count past the end stops at text.size(), and a zero or negative one leaves the offset where
  // it is.
  for (; count > 0 && offset < text.size(); --count) utf8_next(text, offset);
  return offset;
}

}  // namespace

char32_t utf8_next(std::string_view text, std::size_t& offset) {
  // ASCII takes this short way round the library. The offset must lie inside the text, as nothing
  // here checks it.
  if (static_cast<unsigned char>(text[offset]) < kFirstMultiByte) return text[offset++];
  const char* position = text.data() + offset;
  try {
    const char32_t code_point = utf8::next(position, text.data() + text.size());
    offset = position - text.data();
    return code_point;
  } catch (const utf8::exception&) {
    // Passing over a single byte lets reading resume at the next one: the bytes E2 82 41 give two
    // replacements and then 'A'.
    ++offset;
    return kReplacement;
  }
}

int utf8_length(std::string_view text) {
  int length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) utf8_next(text, offset);
  return length;
}

std::string utf8_substring(std::string_view text, int start, int count) {
  const std::size_t begin = skip(text, 0, start);
  // `begin` is at most text.size(), which substr accepts. If the second letter takes two bytes,
  // start 1 and count 1 cut 2 bytes from offset 1.
  return std::string(text.substr(begin, skip(text, begin, count) - begin));
}

std::u32string utf8_decode(std::string_view text) {
  std::u32string code_points;
  for (std::size_t offset = 0; offset < text.size();) code_points += utf8_next(text, offset);
  return code_points;
}

std::string utf8_encode(std::u32string_view code_points) {
  std::string text;
  // The unchecked append does not validate, so the caller must pass valid code points.
  for (const char32_t code_point : code_points) utf8::unchecked::append(code_point, std::back_inserter(text));
  return text;
}

}  // namespace runtime
