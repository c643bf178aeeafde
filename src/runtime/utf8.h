#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Lengths and positions count code points, from 0. A broken byte reads as U+FFFD.
namespace runtime {

int utf8_length(std::string_view text);
// As much of the range as the text has.
std::string utf8_substring(std::string_view text, int start, int count);
std::u32string utf8_decode(std::string_view text);
std::string utf8_encode(std::u32string_view code_points);

// Reads the code point at a byte offset and moves the offset past it.
char32_t utf8_next(std::string_view text, std::size_t& offset);

}  // namespace runtime
