#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "app/command_line.h"
#include "app/play.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  platform::Options options{.save_dir = platform::default_save_folder()};
  bool opens_editor = false;

  CLI::App command_line("Quendrel: a crime story inside a phone.", "quendrel");
  command_line.fallthrough();
  app::add_options(command_line, options, opens_editor);
  command_line.callback([&] {
    if (command_line.get_subcommands().empty()) app::play(options, opens_editor ? app::boot_editor : app::boot_game);
  });
  return app::run_command_line(command_line, argc, argv);
}
