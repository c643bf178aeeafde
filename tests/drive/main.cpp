#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/boot.h"
#include "app/command_line.h"
#include "drive/script.h"
#include "support/temp_folder.h"

namespace {

struct Arguments {
  support::SessionOptions options;
  bool opens_editor = false;
};

void add_options(CLI::App& command_line, Arguments& arguments) {
  app::add_options(command_line, arguments.options, arguments.opens_editor);
  const auto set_now = [&arguments](const std::string& text) {
    const auto now = runtime::Datetime::parse(text);
    if (!now) throw CLI::ValidationError("--now", "expected YYYY-MM-DD HH:MM:SS, not " + text);
    arguments.options.now = *now;
  };
  command_line.add_option_function<std::string>("--now", set_now, "The device's and the server's clock at the start");
}

void add_script(CLI::App& command_line, const Arguments& arguments) {
  auto* command = command_line.add_subcommand("script", "Run a script of taps, waits and questions");
  auto* file = command->add_option("FILE", "The script; - reads standard input")->required();
  command->callback([&arguments, file] {
    const auto path = file->as<std::string>();
    std::ifstream stream(path);
    if (path != "-" && !stream) throw app::BadUsage(path + ": the script cannot be read");
    support::Session game(arguments.options, arguments.opens_editor ? app::boot_editor : app::boot_game);
    drive::run_script(game, path == "-" ? std::cin : stream, std::cout);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Unless told otherwise the driver plays on a save of its own, never on the player's.
  const support::TempFolder scratch_save;
  Arguments arguments;
  arguments.options.save_dir = scratch_save.path();

  CLI::App command_line("Plays Quendrel without a window, on a virtual clock.", "quendrel-drive");
  command_line.fallthrough()->require_subcommand(1);
  add_options(command_line, arguments);
  add_script(command_line, arguments);
  return app::run_command_line(command_line, argc, argv);
}
