/*
 * Gives each fault one line of text, and joins the lines into the message of the exception that
 * also carries the list.
 */
#include "story/plot_faults.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace story {
namespace {

std::string lines_of(const std::vector<PlotFault>& faults) {
  std::vector<std::string> lines;
  lines.reserve(faults.size());
  for (const PlotFault& fault : faults) lines.push_back(fault.line());
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

std::string PlotFault::line() const {
  return place.empty() ? fmt::format("{}: {}", file, fault) : fmt::format("{}: {}: {}", file, place, fault);
}

// The base is built before the member, so the message is made before the list is moved away.
PlotFaults::PlotFaults(std::vector<PlotFault> faults) : Error(lines_of(faults)), faults_(std::move(faults)) {}

}  // namespace story
