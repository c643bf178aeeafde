#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/to_text.h"

namespace localisation {

// The text with each "%key%" in the current language. Cached, so it may be asked every frame.
std::string language_interface_get_string(std::string_view text);

// The same with "{n}" replaced by value n; a single value fills every placeholder.
std::string language_interface_fill(std::string_view text, std::initializer_list<std::string> values);

// Takes texts and numbers: language_interface_get_string("%game_loose_pop_up_body%", 5, 9).
std::string language_interface_get_string(std::string_view text, const auto& first, const auto&... others) {
  return language_interface_fill(text, {core::to_text(first), core::to_text(others)...});
}

enum class PluralType { star, coin, life };
enum class WordStyle { lower_case, capitalised, upper_case };

// One rule for all languages: up to 1, from 2 to 4, and more. Only a single star has an accusative.
std::string language_interface_get_plural_word(PluralType type, int count, WordStyle style = WordStyle::lower_case,
                                               bool is_accusative = false);
// The value is kept between 1 and 5.
std::string language_interface_get_number_word(int value, WordStyle style = WordStyle::lower_case);

}  // namespace localisation
