// The two passes that turn a text of keys into words. Screens use localisation/strings.h instead.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "localisation/table_format.h"

namespace localisation {

// Replaces each "%key%" by its text, and keys inside that text in turn. A key that the table
// lacks shows as its bare name; a lone "%" stays.
std::string expand_keys(std::string_view text, const InterfaceTable& table);

// Replaces "{n}" by value n; a single value fills every placeholder. A placeholder without a
// value stays, and nothing inside a value is read as a key or a placeholder.
std::string fill_placeholders(std::string_view text, std::span<const std::string> values);

}  // namespace localisation
