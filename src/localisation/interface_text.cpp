/*
 * Turns keys into words of the current language. Plain look-ups are cached under the text asked
 * for, and plural and number words build a key and go the same way before their case is set. Texts
 * with values skip the cache, since their results change with the values.
 */
#include "localisation/interface_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/strings.h"
#include "localisation/current_language.h"
#include "localisation/expansion.h"
#include "runtime/utf8.h"

namespace localisation {
namespace {

constexpr int kLargestFew = 4;
constexpr int kLargestNumberWord = 5;

std::string_view plural_noun(PluralType type) {
  switch (type) {
    case PluralType::star: return "star";
    case PluralType::coin: return "coin";
    case PluralType::life: break;
  }
  return "live";
}

std::string_view plural_form(int count, bool is_accusative) {
  if (count <= 1) return is_accusative ? "1_accusative" : "1";
  return count <= kLargestFew ? "2_4" : "n";
}

std::string styled_word(std::string_view key, WordStyle style) {
  const std::string word = language_interface_get_string(key);
  if (style == WordStyle::upper_case) return core::string_upper_case(word);
  std::string lower = core::string_lower_case(word);
  if (style == WordStyle::lower_case) return lower;
  // The initial is a whole character, not a byte, so letters such as "з" are raised too; its size
  // in bytes is what gets replaced.
  const std::string initial = runtime::utf8_substring(lower, 0, 1);
  return lower.replace(0, initial.size(), core::string_upper_case(initial));
}

}  // namespace

std::string language_interface_get_string(std::string_view text) {
  CurrentLanguage& language = current_language();
  auto& cache = language.map_of_buffer_translated_interface;
  if (const auto cached = cache.find(text); cached != cache.end()) return cached->second;
  // A language switch replaces the whole CurrentLanguage and so empties the cache; until then it
  // grows with each new text.
  return cache.emplace(text, expand_keys(text, language.map_of_translated_interface)).first->second;
}

std::string language_interface_fill(std::string_view text, std::initializer_list<std::string> values) {
  return fill_placeholders(expand_keys(text, current_language().map_of_translated_interface), values);
}

std::string language_interface_get_plural_word(PluralType type, int count, WordStyle style, bool is_accusative) {
  // Other nouns ignore is_accusative, so a key such as "%plural_coin_1_accusative%" is never asked
  // for.
  const std::string_view form = plural_form(count, is_accusative && type == PluralType::star);
  return styled_word(fmt::format("%plural_{}_{}%", plural_noun(type), form), style);
}

std::string language_interface_get_number_word(int value, WordStyle style) {
  return styled_word(fmt::format("%number_{}%", std::clamp(value, 1, kLargestNumberWord)), style);
}

}  // namespace localisation
