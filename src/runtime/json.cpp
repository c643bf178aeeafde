/*
 * Turns text into JSON trees and back, and reads single values out of trees whose shape is not
 * known beforehand. Both parsers measure the nesting of the finished tree before they hand it out.
 * The readers for whole numbers and truth values go through json_number, so they agree on what
 * counts as a number.
 */
#include "runtime/json.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "runtime/diagnostics.h"

namespace runtime {
namespace {

// Copying and writing a tree recurse, so a hostile file could otherwise overflow the stack.
constexpr int kDeepestNesting = 64;

// The root has depth 0 and scalars pass at any depth, so 64 containers within each other are
// accepted and a 65th is not. The check stops there, which bounds its own recursion too.
bool is_too_deep(const Json& value, int depth) {
  if (!value.is_structured()) return false;
  return depth == kDeepestNesting ||
         std::any_of(value.begin(), value.end(), [depth](const Json& child) { return is_too_deep(child, depth + 1); });
}

}  // namespace

std::optional<Json> json_parse(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded() || is_too_deep(value, 0)) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

Json json_parse_or_throw(std::string_view text, std::string_view source_name) {
  try {
    Json value = Json::parse(text);
    if (is_too_deep(value, 0)) throw Error(fmt::format("{}: not valid JSON: nested too deeply", source_name));
    return value;
  } catch (const Json::exception& error) {
    // The message starts with the library's own error code in brackets.
    const std::string_view message = error.what();
    // Without a bracket, find gives npos, and npos + 1 wraps to 0, so the whole message is kept.
    throw Error(fmt::format("{}: not valid JSON:{}", source_name, message.substr(message.find(']') + 1)));
  }
}

std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<double> json_number(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<double>();
  return std::nullopt;
}

std::optional<int> json_int(const Json& value) {
  const auto number = json_number(value);
  // The range is tested before the cast, which is undefined for a double that does not fit. 3.0
  // gives 3; 3.5, NaN and the infinities give nothing, and so does the lowest int, as the limit is
  // symmetric.
  if (!number || *number != std::floor(*number) || std::abs(*number) > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::optional<bool> json_bool(const Json& value) {
  const auto number = json_number(value);
  return number ? std::optional(*number > 0.5) : std::nullopt;
}

std::optional<std::string> json_string(const Json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

const Json& json_member(const Json& value, std::string_view key) {
  // Static, because callers get a reference that must outlive the call. A found member lives
  // inside the given tree and lasts no longer than that.
  static const Json kNull;
  const auto found = value.find(key);
  return found == value.end() ? kNull : *found;
}

}  // namespace runtime
