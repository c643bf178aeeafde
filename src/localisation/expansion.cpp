/*
 * Expands keys by rewriting the text in place, and fills placeholders by copying the text piece by
 * piece into a new one. That difference lets keys nest but keeps values literal. Keys must
 * therefore be expanded before the values go in.
 */
#include "localisation/expansion.h"

#include <charconv>

namespace localisation {
namespace {

// The longest real text, the member list of a group chat, takes a dozen. The bound ends a table
// whose keys name each other in a circle.
constexpr int kMaxReplacements = 256;

const std::string* value_for(std::string_view placeholder, std::span<const std::string> values) {
  std::size_t index = 0;
  const char* const last = placeholder.data() + placeholder.size();
  const auto [end, error] = std::from_chars(placeholder.data(), last, index);
  // The whole placeholder must be a number: "{}", "{x}" and "{1x}" get no value, even when there
  // is just one to give.
  if (error != std::errc{} || end != last) return nullptr;
  if (values.size() == 1) return &values.front();
  return index < values.size() ? &values[index] : nullptr;
}

}  // namespace

std::string expand_keys(std::string_view text, const InterfaceTable& table) {
  std::string result(text);
  for (int replacements = 0; replacements < kMaxReplacements; ++replacements) {
    // Each search starts again from the front, so keys within the text just inserted come next.
    const std::size_t open = result.find('%');
    const std::size_t close = open == std::string::npos ? open : result.find('%', open + 1);
    if (close == std::string::npos) break;

    const std::string key = result.substr(open, close - open + 1);
    const auto entry = table.find(key);
    result.replace(open, key.size(), entry != table.end() ? entry->second : key.substr(1, key.size() - 2));
  }
  return result;
}

std::string fill_placeholders(std::string_view text, std::span<const std::string> values) {
  std::string result;
  while (true) {
    const std::size_t open = text.find('{');
    // Without a "{" this search starts at npos and finds nothing, so one test covers both braces.
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) return result.append(text);

    const std::string* value = value_for(text.substr(open + 1, close - open - 1), values);
    result += value ? text.substr(0, open) : text.substr(0, close + 1);
    if (value) result += *value;
    text.remove_prefix(close + 1);
  }
}

}  // namespace localisation
