#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The developer tools behind `quendrel tool NAME ARGS...`.
namespace tools {

using Arguments = std::vector<std::string>;

struct Tool {
  std::string_view name;
  // A word for each argument, which also says how many there may be: "FILE [LANGUAGE]", "NAME...".
  std::string_view arguments;
  std::string_view summary;
  // Prints its report to `out` and writes its files through platform::files(). It fails by throwing a runtime::Error.
  void (*run)(const Arguments& arguments, std::ostream& out);

  bool accepts(const Arguments& given) const;
  // The name and the arguments.
  std::string usage() const;
};

std::span<const Tool> all_tools();
// Null for an unknown name.
const Tool* find_tool(std::string_view name);
// Every tool's usage and summary.
std::string tools_help();

// Writes a file of the save folder and returns its path. A failure is a runtime::Error and leaves the old file whole.
std::string write_tool_file(std::string_view name, std::string_view text);

// Runs in the current world, in debug mode and apart from the player's value files.
void run_tool(const Tool& tool, const Arguments& arguments, std::ostream& out);

}  // namespace tools
