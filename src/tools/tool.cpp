/*
 * Checks the arguments of a developer tool against its pattern, finds the tool by name and runs
 * it. The lookup and the help text both read the table behind all_tools(). run_tool does not call
 * accepts, so the check is left to its caller.
 */
#include "tools/tool.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "core/strings.h"
#include "core/value_files.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"

namespace tools {

bool Tool::accepts(const Arguments& given) const {
  if (arguments.empty()) return given.empty();
  const std::vector<std::string> words = core::string_split(arguments, " ");
  // A word with a leading '[' is optional: "FILE [LANGUAGE]" takes one or two arguments, while
  // "NAME..." takes one or more.
  const auto required = std::ranges::count_if(words, [](const std::string& word) { return !word.starts_with('['); });
  const bool is_open_ended = arguments.find("...") != std::string_view::npos;
  return std::ssize(given) >= required && (is_open_ended || given.size() <= words.size());
}

std::string Tool::usage() const { return fmt::format("{}{}{}", name, arguments.empty() ? "" : " ", arguments); }

const Tool* find_tool(std::string_view name) {
  const auto table = all_tools();
  const auto found = std::ranges::find(table, name, &Tool::name);
  // The pointer stays good after the local span is gone, since the span only views the table.
  return found == table.end() ? nullptr : &*found;
}

std::string tools_help() {
  std::string help = "Tools:";
  for (const Tool& tool : all_tools()) help += fmt::format("\n  {}\n      {}", tool.usage(), tool.summary);
  return help;
}

std::string write_tool_file(std::string_view name, std::string_view text) {
  std::string path = platform::files().path_of(name);
  if (!platform::files().write(name, text)) throw runtime::Error(path + " could not be written");
  return path;
}

void run_tool(const Tool& tool, const Arguments& arguments, std::ostream& out) {
  // Both switches come before the run, so that the tool's first read or write already falls under
  // them. Nothing here turns them back.
  core::debug_set_debug_mode(true);
  core::keep_value_files_in_memory();
  tool.run(arguments, out);
}

}  // namespace tools
