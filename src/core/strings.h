#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lengths count characters, not bytes.
namespace core {

// Stands in for a text that cannot be found.
inline constexpr std::string_view kErrorText = "~$#ERROR#$~";

// Keeps empty pieces; an empty delimiter gives the whole text as the only piece.
std::vector<std::string> string_split(std::string_view text, std::string_view delimiter);
std::string string_replace_all(std::string_view text, std::string_view part, std::string_view replacement);
// A space after the first n characters of a text that has more.
std::string string_space_separate(std::string_view text, int n);
// A text of more than n characters is cut to n, of which the last three are "...".
std::string string_clipper(std::string_view text, int n);
// Up to the first line break.
std::string string_one_line(std::string_view text);
std::string string_reverse(std::string_view text);
// "TRUE" or "FALSE".
std::string_view string_bool(bool value);

// The first character picks the rule: a Russian text keeps the case of the Latin words in it.
std::string string_lower_case(std::string_view text);
std::string string_upper_case(std::string_view text);

// The made-up size on a file bubble, such as "0.51 MB": always the same for the same name.
std::string file_get_random_size(std::string_view file_name);

}  // namespace core
