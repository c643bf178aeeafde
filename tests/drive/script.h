#pragma once

#include <iosfwd>

#include "support/session.h"

namespace drive {

// Runs the commands, one a line, and prints their results. Throws app::BadUsage for a line that
// makes no sense and runtime::Error for a failed expectation; both name the line.
void run_script(support::Session& game, std::istream& script, std::ostream& out);

}  // namespace drive
