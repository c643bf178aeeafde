#pragma once

#include <concepts>
#include <string>
#include <string_view>

// How a value reads inside a shown text or a log line.
namespace core {

// A whole number has no decimals, any other has two.
std::string to_text(double number);
inline std::string to_text(std::string_view text) { return std::string(text); }
std::string to_text(std::integral auto number) { return std::to_string(number); }

}  // namespace core
