/*
 * Declares the command line, whose parsing fills the options and whose callbacks then start either
 * the game in a window or a developer tool.
 */
#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "app/command_line.h"
#include "app/play.h"
#include "app/tool_command.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
  platform::Options options{.save_dir = platform::default_save_folder()};
  bool opens_editor = false;
  app::Launch launch;

  CLI::App command_line("Quendrel: a crime story inside a phone.", "quendrel");
  // Lets a subcommand pass options it doesn't know up to this level, so they may also follow its
  // name.
  command_line.fallthrough();
  app::add_options(command_line, options, opens_editor);
  command_line.add_option("--link", launch.link, "Start as a quendrel:// link would")->type_name("URL");
  command_line.add_option("--open-push", launch.push_data, "Start as a tapped notification would")->type_name("DATA");
  app::add_tool_command(command_line, options);
  command_line.callback([&] {
    // This callback also runs when a subcommand was given, and the game must not open then.
    if (!command_line.get_subcommands().empty()) return;
    app::play(options, opens_editor ? app::boot_editor : app::boot_game, launch);
  });
  return app::run_command_line(command_line, argc, argv);
}
