/*
 * Collects runs of digits; any other character, even a space or dash, ends the run.
 */
#include "drive/story/phone_numbers.h"

#include <cctype>

namespace drive {

namespace {

constexpr std::size_t kShortestNumber = 5;

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<std::string> phone_numbers_in(std::string_view text) {
  std::vector<std::string> numbers;
  std::string run;
  // One step past the end, so that a number closing the text is kept too.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && is_digit(text[i])) {
      run += text[i];
      continue;
    }
    if (run.size() >= kShortestNumber) numbers.push_back(run);
    run.clear();
  }
  return numbers;
}

}  // namespace drive
