/*
 * Makes damaged copies of a text, repeatably for a given seed. A call to mutate copies the text
 * and applies one to four changes, each at a random place and of a random kind. All choices draw
 * on the one generator, so the result also depends on how many draws came before.
 */
#include "support/mutator.h"

#include <array>

namespace support {
namespace {

constexpr int kMostChanges = 4;
constexpr std::size_t kLongestStretch = 64;
constexpr std::size_t kDeepNesting = 5000;

// Entries 8 to 13, from "-1" to the twenty nines, must stay the numbers: change_once picks from
// them by index.
const std::array<std::string_view, 24> kTokens{
    "{",    "}",    "[",      "]",     "\"",      ",",          ":",
    "\\",   "-1",   "0",      "1e309", "-1e309",  "2147483648", "99999999999999999999",
    "null", "true", "\"\"",   "\n",    "\\u0000", "\xff\xfe",   "\xc3",
    "NaN",  "%",    "#region"};

}  // namespace

// Both ends count, so the result can be the size itself, one past the last byte.
std::size_t Mutator::place(std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(chance_); }

void Mutator::change_once(std::string& text) {
  const std::size_t at = place(text.size());
  // Cut to what is left of the text: at the end, or in an empty text, it is zero and erasing or
  // repeating does nothing.
  const std::size_t length = std::min(place(kLongestStretch), text.size() - at);
  switch (std::uniform_int_distribution(0, 7)(chance_)) {
    case 0:
      if (at < text.size()) text[at] = static_cast<char>(chance_());
      break;
    case 1: text.erase(at, length); break;
    case 2: text.insert(at, text.substr(at, length)); break;
    case 3: text.insert(at, kTokens[place(kTokens.size() - 1)]); break;
    case 4: text.resize(at); break;
    case 5: text.insert(at, std::string(place(kLongestStretch), static_cast<char>(chance_()))); break;
    case 6: text.insert(at, std::string(kDeepNesting, "[{"[place(1)])); break;
    default: {
      // A number where a number was, but another one.
      const std::size_t digit = text.find_first_of("0123456789", at);
      // Only one digit is replaced, so "25" can become "-15" or "1e3095". Without a digit from
      // here on, the text stays as it is.
      if (digit != std::string::npos) text.replace(digit, 1, kTokens[8 + place(5)]);
    }
  }
}

std::string Mutator::mutate(std::string_view seed_text) {
  std::string text(seed_text);
  const int changes = std::uniform_int_distribution(1, kMostChanges)(chance_);
  for (int i = 0; i < changes; ++i) change_once(text);
  return text;
}

}  // namespace support
