#pragma once

#include "platform/options.h"

namespace CLI {
class App;
}

namespace app {

// `quendrel tool NAME ARGS...`, which runs with the options as they are once the command line has been parsed.
void add_tool_command(CLI::App& command_line, const platform::Options& options);

}  // namespace app
