/*
 * Registers the "tool" subcommand and, once it has been parsed, looks the tool up, checks its
 * arguments and runs it on a platform without a window, with its output going to the standard
 * output.
 */
#include "app/tool_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "tools/tool.h"

namespace app {
namespace {

struct ToolCall {
  std::string name;
  tools::Arguments arguments;
};

void run_without_window(const ToolCall& call, const platform::Options& options) {
  const tools::Tool* tool = tools::find_tool(call.name);
  // Both checks come before the platform is made, so a mistyped command starts nothing.
  if (!tool) throw BadUsage("there is no tool " + call.name + "; `quendrel tool --help` lists them");
  if (!tool->accepts(call.arguments)) throw BadUsage("expected: quendrel tool " + tool->usage());

  const auto machine = platform::make_desktop();
  platform::Platform host(options, *machine);
  // Started with an empty boot: the tool gets a platform without the game in it.
  host.start({});
  tools::run_tool(*tool, call.arguments, std::cout);
}

}  // namespace

void add_tool_command(CLI::App& command_line, const platform::Options& options) {
  // Shared because parsing fills it after this function has returned; the callback keeps it alive.
  const auto call = std::make_shared<ToolCall>();
  CLI::App& command = *command_line.add_subcommand("tool", "Run a developer tool without a window");
  command.add_option("NAME", call->name, "The tool")->required();
  command.add_option("ARGS", call->arguments, "Its arguments");
  command.footer(tools::tools_help());
  // The options are held by reference to see their parsed values, so they must outlive the
  // parsing.
  command.callback([call, &options] { run_without_window(*call, options); });
}

}  // namespace app
