#include "app/command_line.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "support/temp_folder.h"

namespace app {
namespace {

struct Outcome {
  int exit_code = 0;
  std::string error_output;
  // Whether the game, or the tool, would have started.
  bool has_run = false;
};

// Parses as the game does: the shared options, and a subcommand that may come before or after them.
Outcome parse(std::vector<std::string> arguments) {
  platform::Options options;
  bool opens_editor = false;
  Outcome outcome;
  CLI::App command_line("", "quendrel");
  command_line.fallthrough();
  add_options(command_line, options, opens_editor);
  CLI::App& tool = *command_line.add_subcommand("tool");
  std::vector<std::string> tool_arguments;
  tool.add_option("ARGS", tool_arguments);
  tool.callback([&] { outcome.has_run = true; });
  command_line.callback([&] { outcome.has_run = true; });

  arguments.insert(arguments.begin(), "quendrel");
  std::vector<char*> argv;
  argv.reserve(arguments.size());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  testing::internal::CaptureStderr();
  outcome.exit_code = run_command_line(command_line, static_cast<int>(argv.size()), argv.data());
  outcome.error_output = testing::internal::GetCapturedStderr();
  return outcome;
}

// An empty name would have the game save into, or read from, whatever folder it was started in.
TEST(CommandLine, AnEmptyFolderOrFileIsRefusedBeforeAnythingRuns) {
  const support::TempFolder folder;
  folder.write("config.json", "{}");
  struct Case {
    std::vector<std::string> arguments;
    std::string refusal;
  };
  const Case cases[] = {
      {{"--save-dir", ""}, "quendrel: --save-dir: expected a folder, not an empty name\n"},
      {{"tool", "dots_export_info", "--save-dir", ""}, "quendrel: --save-dir: expected a folder, not an empty name\n"},
      {{"--data-dir", "", "tool"}, "quendrel: --data-dir: expected a folder, not an empty name\n"},
      {{"--config", ""}, "quendrel: --config: expected a file, not an empty name\n"},
      {{"--save-dir", folder.path(), "--data-dir", folder.path(), "--config", folder.path("config.json")}, ""},
  };
  for (const Case& each : cases) {
    const Outcome outcome = parse(each.arguments);
    const bool is_refused = !each.refusal.empty();
    EXPECT_EQ(outcome.error_output, each.refusal);
    EXPECT_EQ(outcome.exit_code, is_refused ? 2 : 0) << each.refusal;
    EXPECT_EQ(outcome.has_run, !is_refused) << each.refusal;
  }
}

}  // namespace
}  // namespace app
