#pragma once

#include <stdexcept>
#include <string_view>

namespace runtime {

// Stops the game or a tool. The message is the one line that the user sees, so it names the culprit.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of developers' output, on standard error.
void debug_output(std::string_view line);

// One line about something that went wrong but that the game survives: a damaged file, a failed write.
// The same line is not repeated.
void report_problem(std::string_view line);

}  // namespace runtime
