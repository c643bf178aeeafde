#pragma once

#include <stdexcept>

#include "platform/options.h"

namespace CLI {
class App;
}

// The part of the command line that the game and the test driver share.
namespace app {

// The user asked for something that makes no sense.
class BadUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the options hold now are the defaults, apart from the device's language, which comes from the locale.
void add_options(CLI::App& command_line, platform::Options& options, bool& opens_editor);

// Parses and runs the callbacks. Gives the exit code: 0, 1 for a failure or 2 for bad usage, each failure with one
// line on standard error.
int run_command_line(CLI::App& command_line, int argc, char** argv);

}  // namespace app
