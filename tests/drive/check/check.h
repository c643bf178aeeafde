#pragma once

#include <iosfwd>
#include <string>

#include "support/session.h"

namespace drive {

struct CheckRequest {
  // The game's source folder, whose sprite and sound names are checked too; empty for none.
  std::string code_folder;
};

// Checks all content of the data folders: story graphs, text tables, glyphs, levels, pictures, sounds,
// animations. Prints each fault on a line that names the file and the place in it, and throws a runtime::Error
// when there was any.
void check_content(const support::SessionOptions& options, const CheckRequest& request, std::ostream& out);

}  // namespace drive
