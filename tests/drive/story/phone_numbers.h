#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// The numbers that a text gives away, in the order it gives them: runs of at least five digits.
std::vector<std::string> phone_numbers_in(std::string_view text);

}  // namespace drive
