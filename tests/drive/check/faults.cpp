/*
 * Turns each fault into one line of text and keeps the lines in the order they came in, which is
 * also the order of printing.
 */
#include "drive/check/faults.h"

#include <fmt/core.h>

#include <ostream>

namespace drive {

void Faults::add(std::string_view file, std::string_view place, std::string_view fault) {
  lines_.push_back(fmt::format("{}: {}: {}", file, place, fault));
}

void Faults::add(std::string_view file, std::string_view fault) {
  lines_.push_back(fmt::format("{}: {}", file, fault));
}

void Faults::add_line(std::string_view line) { lines_.emplace_back(line); }

void Faults::print(std::ostream& out) const {
  for (const std::string& line : lines_) out << line << '\n';
}

}  // namespace drive
