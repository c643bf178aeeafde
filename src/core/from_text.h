#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace core {

// Nothing unless the whole text is a decimal number that fits.
inline std::optional<int> int_from_text(std::string_view text) {
  int number = 0;
  const auto [end, fault] = std::from_chars(text.begin(), text.end(), number);
  if (fault != std::errc() || end != text.end()) return {};
  return number;
}

}  // namespace core
