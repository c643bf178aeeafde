/*
 * Keeps the debug switch in the state of the current world, writes the log lines that it lets
 * through, and turns failed assertions into errors.
 */
#include "core/debug.h"

#include <fmt/core.h>

#include "runtime/clock.h"
#include "runtime/diagnostics.h"
#include "runtime/running_object.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

namespace {

struct DebugMode {
  bool is_on = false;
};

}  // namespace

// The world is tested first, so that asking before there is one gives false instead of reaching
// for its state.
bool debug_is_debug_mode() { return World::has_current() && state<DebugMode>().is_on; }

void debug_set_debug_mode(bool is_on) { state<DebugMode>().is_on = is_on; }

void write_log_line(std::initializer_list<std::string> values) {
  const CivilTime now = local_now().civil();
  std::string line =
      fmt::format("{} :: {:02}:{:02}:{:02} -> ", running_object_name(), now.hour, now.minute, now.second);
  for (const std::string& value : values) line += value + "::";
  debug_output(line);
}

void assertion_failed(std::string_view message) { throw Error(fmt::format("Assertion error! {}", message)); }

}  // namespace core
