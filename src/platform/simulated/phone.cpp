/*
 * Gives the simulated services their storage and their log: state is loaded and kept as whole JSON
 * objects through Files, and requests go to the machine's outbox.
 */
#include "platform/simulated/phone.h"

#include "runtime/diagnostics.h"
#include "runtime/json.h"

namespace platform {

using namespace runtime;

void Phone::record(std::string_view kind, Json details) const { machine.outbox().record(kind, std::move(details)); }

Json Phone::load(std::string_view file) const {
  const auto tree = json_parse(files.read(file).value_or("{}"));
  if (tree && tree->is_object()) return *tree;
  // Moved away before the empty object is returned, so that a later keep does not overwrite the
  // damaged text.
  const std::optional<std::string> aside = files.set_aside(file);
  report_problem(files.path_of(file) + ": not a JSON object" + (aside ? "; set aside as " + *aside : ""));
  return Json::object();
}

bool Phone::keep(std::string_view file, const Json& object) const {
  return static_cast<bool>(files.write(file, json_text(object)));
}

}  // namespace platform
