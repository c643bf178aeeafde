#pragma once

#include <string>
#include <string_view>

namespace core {

// The same JSON without whitespace outside strings and without zeros at the end of a fraction:
// the form of every value file and level file.
std::string json_minifying(std::string_view json);

}  // namespace core
