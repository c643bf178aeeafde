#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json_fwd.h"

namespace runtime {

// Nothing for a text that is no JSON or is nested absurdly deep.
std::optional<Json> json_parse(std::string_view text);
// Throws an Error that names the source and the fault.
Json json_parse_or_throw(std::string_view text, std::string_view source_name);
// One line. Numbers keep their full precision, and broken UTF-8 is replaced.
std::string json_text(const Json& value);

// Readers of untrusted trees: nothing when the value is of another type.
// Truth values and numbers stand in for each other, as 1 and 0.
std::optional<double> json_number(const Json& value);
// A whole number that fits.
std::optional<int> json_int(const Json& value);
std::optional<bool> json_bool(const Json& value);
std::optional<std::string> json_string(const Json& value);
// A null value when the key is missing or the value is no object, so that look-ups chain.
const Json& json_member(const Json& value, std::string_view key);

}  // namespace runtime
