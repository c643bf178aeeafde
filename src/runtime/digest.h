#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Forty lower-case hexadecimal digits.
std::string sha1_hex(std::string_view bytes);

std::string base64_encode(std::string_view bytes);
// Nothing for a text that is not base64.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace runtime
