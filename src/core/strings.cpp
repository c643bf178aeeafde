/*
 * Small text helpers that build their results without changing the input. Cutting and counting by
 * characters goes through the utf8 functions. Searches for a delimiter or a line break work on
 * bytes, which finds the same places, as in valid UTF-8 one character never occurs inside another.
 */
#include "core/strings.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "runtime/utf8.h"

namespace core {

using namespace runtime;

std::vector<std::string> string_split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // An empty delimiter would be found at position 0 for ever, so the loop is skipped for it.
  // "a,,b" split at "," gives "a", "" and "b", and "a," gives "a" and "".
  while (!delimiter.empty()) {
    const std::size_t found = text.find(delimiter);
    if (found == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + delimiter.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string string_replace_all(std::string_view text, std::string_view part, std::string_view replacement) {
  const std::vector<std::string> pieces = string_split(text, part);
  // string_split returns at least one piece, so front() exists even for an empty text. The
  // replacement is not searched again: "a" can be replaced by "aa" without looping.
  std::string result = pieces.front();
  for (std::size_t i = 1; i < pieces.size(); ++i) result.append(replacement).append(pieces[i]);
  return result;
}

std::string string_space_separate(std::string_view text, int n) {
  const int length = utf8_length(text);
  if (length <= n) return std::string(text);
  // "12345" with n = 3 becomes "123 45".
  return utf8_substring(text, 0, n) + ' ' + utf8_substring(text, n, length - n);
}

std::string string_clipper(std::string_view text, int n) {
  constexpr int kDots = 3;
  const int room = std::max(n, 0);
  if (utf8_length(text) <= room) return std::string(text);
  // Very small limits get fewer dots: "abcdefgh" becomes "ab..." for 5, ".." for 2 and an empty
  // text for 0 or less.
  const int dots = std::min(room, kDots);
  return utf8_substring(text, 0, room - dots).append(static_cast<std::size_t>(dots), '.');
}

std::string string_one_line(std::string_view text) { return std::string(text.substr(0, text.find('\n'))); }

std::string string_reverse(std::string_view text) {
  // Reverses decoded characters, since turning the bytes around would break letters of several
  // bytes.
  std::u32string characters = utf8_decode(text);
  std::ranges::reverse(characters);
  return utf8_encode(characters);
}

std::string_view string_bool(bool value) { return value ? "TRUE" : "FALSE"; }

std::string file_get_random_size(std::string_view file_name) {
  // The constants mean nothing: they turn ordinary names into believable sizes.
  constexpr int kByteStep = 5;
  constexpr double kSumUnit = 10'000'000;
  constexpr double kUnitsPerMegabyte = 33.3;

  const int length = utf8_length(file_name);
  double sum = 0;
  for (const char byte : file_name.substr(0, static_cast<std::size_t>(length))) {
    // The cast keeps bytes above 127 from becoming negative where char is signed. Whole division
    // gives neighbouring bytes the same power: a (97) gives 19 and z (122) gives 24, and the
    // highest bytes dominate the sum.
    const int power = static_cast<unsigned char>(byte) / kByteStep;
    sum += std::exp(power);
  }
  // The lower bound of 1 avoids a division by zero for an empty name, which comes out as 0. For
  // "z" the sum is about 2.65e10, which makes 2648 units, or about 79.5 MB.
  const double units = std::floor(std::floor(sum / std::max(length, 1)) / kSumUnit);
  std::string size = to_text(units / kUnitsPerMegabyte) + " MB";
  log("file", size);
  return size;
}

}  // namespace core
