/*
 * Sends debug lines and problem reports to the engine's console while a world is current, and
 * otherwise to a plain console on standard error.
 */
#include "runtime/diagnostics.h"

#include <fmt/core.h>

#include <cstdio>

#include "runtime/console.h"
#include "runtime/engine.h"

namespace runtime {

void Console::write(std::string_view line) {
  // Not fmt::print, which throws when standard error is closed or full.
  std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void Console::report(std::string_view line) {
  if (reported_.emplace(line).second) write(fmt::format("quendrel: {}", line));
}

void Console::report_bad_asset(const std::string& line) {
  // A line that report has already written still enters bad_assets_ here, without being written
  // again.
  if (bad_assets_.insert(line).second) report(line);
}

void debug_output(std::string_view line) {
  if (World::has_current()) return engine().console.write(line);
  Console().write(line);
}

void report_problem(std::string_view line) {
  if (World::has_current()) return engine().console.report(line);
  Console().report(line);
}

}  // namespace runtime
