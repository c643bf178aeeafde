// The text functions that know alphabets: upper and lower case.
#include <array>
#include <span>

#include "core/debug.h"
#include "core/strings.h"
#include "runtime/utf8.h"

namespace core {

using namespace runtime;

namespace {

// A run of capitals, each of which has its small letter at the same distance.
struct CaseRange {
  char32_t first;
  char32_t last;
  // The end of the small letters is not stored, because it follows from the length of the run.
  char32_t first_small;
};

constexpr std::array kRussianLetters{CaseRange{U'А', U'Я', U'а'}};
// The Latin-1 capitals are split in two because the multiplication sign stands between Ö and Ø and
// has no small letter. Œ and Ÿ have ranges of their own because their distances to the small
// letters differ; ÿ even comes before Ÿ.
constexpr std::array kAllLetters{
    CaseRange{U'A', U'Z', U'a'}, CaseRange{U'À', U'Ö', U'à'}, CaseRange{U'Ø', U'Þ', U'ø'}, CaseRange{U'Œ', U'Œ', U'œ'},
    CaseRange{U'Ÿ', U'Ÿ', U'ÿ'}, CaseRange{U'Ѐ', U'Џ', U'ѐ'}, kRussianLetters[0],
};

char32_t lowered(char32_t letter, std::span<const CaseRange> ranges) {
  for (const CaseRange& range : ranges) {
    // Returning at the first match keeps a letter from being converted twice. For C this is 67 -
    // 65 + 97 = 99, which is c.
    if (letter >= range.first && letter <= range.last) return letter - range.first + range.first_small;
  }
  return letter;
}

char32_t raised(char32_t letter, std::span<const CaseRange> ranges) {
  for (const CaseRange& range : ranges) {
    // For A to Z this is a plus 25, which is z.
    const char32_t last_small = range.first_small + (range.last - range.first);
    if (letter >= range.first_small && letter <= last_small) return letter - range.first_small + range.first;
  }
  return letter;
}

// Works on decoded characters, since a letter outside ASCII takes several bytes. Both lowered and
// raised have the type that `convert` asks for.
std::string converted(std::string_view text, decltype(lowered) convert, std::span<const CaseRange> ranges) {
  std::u32string letters = utf8_decode(text);
  for (char32_t& letter : letters) letter = convert(letter, ranges);
  return utf8_encode(letters);
}

bool starts_between(std::string_view text, char32_t low, char32_t high) {
  // An empty text has no first character to decode and so belongs to no alphabet.
  if (text.empty()) return false;
  std::size_t offset = 0;
  const char32_t first = utf8_next(text, offset);
  return first >= low && first <= high;
}

bool is_russian(std::string_view text) { return starts_between(text, U'А', U'я'); }

}  // namespace

// "Файл PDF" becomes "файл PDF", because the Russian table holds no Latin letters. A text that
// starts with a digit, a space or an unlisted alphabet is logged and comes back unchanged.
std::string string_lower_case(std::string_view text) {
  if (is_russian(text)) return converted(text, lowered, kRussianLetters);
  if (starts_between(text, U'A', U'z') || starts_between(text, U'À', U'Ÿ'))
    return converted(text, lowered, kAllLetters);
  log("Непонятный язык строки", text);
  return std::string(text);
}

std::string string_upper_case(std::string_view text) {
  // Unlike lowering, this gives every text that does not start as Russian the full table, so "7
  // days" becomes "7 DAYS".
  return is_russian(text) ? converted(text, raised, kRussianLetters) : converted(text, raised, kAllLetters);
}

}  // namespace core
