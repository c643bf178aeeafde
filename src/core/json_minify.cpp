/*
 * Shortens JSON in one pass without building a tree: each turn takes a token off the front, copies
 * or drops it, and goes on with the rest. Strings are copied whole, so blanks and digits inside
 * them stay untouched.
 */
#include "core/json_minify.h"

namespace core {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The string at the start of `json`, with its quotes.
std::string_view leading_string(std::string_view json) {
  // Starts behind the opening quote. A backslash takes the next character with it, so an escaped
  // quote does not end the string. If no closing quote comes, the result is all that is left.
  std::size_t end = 1;
  while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
  return json.substr(0, end + 1);
}

// "2.50" becomes "2.5" and "10.00" becomes "10". A number without a point is returned as it is, so
// the zeros of "100" survive.
std::string_view without_fraction_zeros(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return number;
  const std::size_t last_digit = number.find_last_not_of("0.");
  const bool has_fraction = last_digit != std::string_view::npos && last_digit > point;
  return number.substr(0, has_fraction ? last_digit + 1 : point);
}

}  // namespace

std::string json_minifying(std::string_view json) {
  std::string result;
  result.reserve(json.size());
  while (!json.empty()) {
    std::string_view token = json.substr(0, 1);
    if (token[0] == '"') {
      token = leading_string(json);
      result += token;
    } else if (is_digit(token[0])) {
      // The sign and the exponent mark are not part of the token: -1.50e10 passes as "-", "1.50",
      // "e" and "10", and comes out as -1.5e10.
      token = json.substr(0, json.find_first_not_of("0123456789."));
      result += without_fraction_zeros(token);
    } else if (!is_blank(token[0])) {
      result += token;
    }
    json.remove_prefix(token.size());
  }
  return result;
}

}  // namespace core
