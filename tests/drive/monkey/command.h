#pragma once

#include <CLI/CLI.hpp>

#include "support/session.h"

namespace drive {

// The `monkey` subcommand. The options are read when it runs.
void add_monkey_command(CLI::App& command_line, const support::SessionOptions& options);

}  // namespace drive
