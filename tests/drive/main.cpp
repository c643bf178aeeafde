/*
 * Sets up the driver's command line and starts the chosen subcommand. main creates the scratch
 * folders and the shared Arguments, adds the general options, then lets each add_ function
 * register a subcommand with a callback that does its work. The callbacks hold references to
 * Arguments and run only once parsing has filled it, so these objects must live until
 * run_command_line returns.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/boot.h"
#include "app/command_line.h"
#include "drive/check/check.h"
#include "drive/levels.h"
#include "drive/monkey/command.h"
#include "drive/script.h"
#include "drive/story/story.h"
#include "support/temp_folder.h"

namespace {

// Filled by the general options and read by the subcommands' callbacks, which must not copy it
// while registering: it holds only defaults then.
struct Arguments {
  support::SessionOptions options;
  bool opens_editor = false;
};

void add_options(CLI::App& command_line, Arguments& arguments) {
  app::add_options(command_line, arguments.options, arguments.opens_editor);
  const auto set_now = [&arguments](const std::string& text) {
    const auto now = runtime::Datetime::parse(text);
    // A text that does not parse is refused as an error of the option, before any game starts.
    if (!now) throw CLI::ValidationError("--now", "expected YYYY-MM-DD HH:MM:SS, not " + text);
    arguments.options.now = *now;
  };
  command_line.add_option_function<std::string>("--now", set_now, "The device's and the server's clock at the start");
}

void add_script(CLI::App& command_line, const Arguments& arguments, const support::TempFolder& scratch_data) {
  auto* command = command_line.add_subcommand("script", "Run a script of taps, waits and questions");
  auto* file = command->add_option("FILE", "The script; - reads standard input")->required();
  // The option pointer is captured by value, as the local variable is gone when the callback runs;
  // the option itself belongs to the command line.
  command->callback([&arguments, &scratch_data, file] {
    const auto path = file->as<std::string>();
    std::ifstream stream(path);
    // For "-" the stream may well have failed to open, which does not matter because standard
    // input is read instead.
    if (path != "-" && !stream) throw app::BadUsage(path + ": the script cannot be read");
    support::SessionOptions options = arguments.options;
    // Only an editor without a data folder of its own gets the scratch one; a folder named on the
    // command line is kept. The change is made on a copy, since the arguments are shared and const
    // here.
    if (arguments.opens_editor && options.data_dir.empty()) options.data_dir = scratch_data.path();
    support::Session game(options, arguments.opens_editor ? app::boot_editor : app::boot_game);
    drive::run_script(game, path == "-" ? std::cin : stream, std::cout);
  });
}

void add_levels(CLI::App& command_line, const Arguments& arguments) {
  constexpr int kMostSeeds = 10'000;
  // The options write into the request's fields and the callback reads them after this function
  // has returned. The callback's shared pointer keeps the request alive until then.
  const auto request = std::make_shared<drive::LevelsRequest>();
  // hardware_concurrency may return 0 when the number is unknown, which would leave no process to
  // play in; max turns that into 1. With 8 reported, 8 jobs are the default.
  request->jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  auto* command = command_line.add_subcommand("levels", "Have a bot play the levels, and count its wins");
  command->add_option("--seeds", request->seeds, "Plays of each variant")->check(CLI::Range(1, kMostSeeds));
  command->add_option("--only", request->only, "These variants or levels only")->type_name("LEVEL[.VARIANT]");
  command->add_option("--jobs", request->jobs, "Processes at a time")->check(CLI::PositiveNumber);
  command->add_flag("--until-win", request->stops_at_first_win, "Stop at a variant's first win; fail without one");
  command->add_flag("--turns", request->lists_turns, "Also print the turns that each play used");
  command->add_option("--pictures", request->pictures, "Save each board that the bot moves on here")
      ->check(CLI::ExistingDirectory);
  command->callback([&arguments, request] { drive::play_levels(arguments.options, *request, std::cout); });
}

void add_story(CLI::App& command_line, const Arguments& arguments) {
  const auto request = std::make_shared<drive::StoryRequest>();
  auto* command = command_line.add_subcommand("story", "Play the story from a first launch to the credits");
  // The transformer turns the word into the enum value and refuses words that are not in the map.
  command->add_option("--answers", request->answers, "Which of two answers to take")
      ->transform(
          CLI::CheckedTransformer(std::map<std::string, drive::AnswerChoice>{{"first", drive::AnswerChoice::first},
                                                                             {"last", drive::AnswerChoice::last},
                                                                             {"random", drive::AnswerChoice::random}}));
  // Zero is refused, so the kills can only be left off by omitting the option.
  command->add_option("--kill-every", request->kill_every, "Kill the game after this many frames, and start it again")
      ->check(CLI::PositiveNumber);
  command
      ->add_option("--full-disk-every", request->full_disk_every,
                   "Fill the disk for this many frames, then give it room for as many, and so on")
      ->check(CLI::PositiveNumber);
  command->callback([&arguments, request] { drive::play_story(arguments.options, *request, std::cout); });
}

void add_check(CLI::App& command_line, const Arguments& arguments) {
  const auto request = std::make_shared<drive::CheckRequest>();
  auto* command = command_line.add_subcommand("check", "Check all content: story, text tables, levels and assets");
  // The folder must exist already, or parsing fails before any content is checked.
  command->add_option("--code", request->code_folder, "Also check the sprites and sounds that this source names")
      ->check(CLI::ExistingDirectory)
      ->type_name("DIR");
  command->callback([&arguments, request] { drive::check_content(arguments.options, *request, std::cout); });
}

}  // namespace

int main(int argc, char** argv) {
  // Unless told otherwise the driver plays on a save of its own, never on the player's, and the editor saves its
  // levels into a data folder of its own, never among the shipped ones.
  const support::TempFolder scratch_save;
  // Both folders are declared before the arguments and the command line, so they outlast every
  // callback and are removed when main ends.
  const support::TempFolder scratch_data;
  Arguments arguments;
  // Set before parsing, so that it is a default which a folder given on the command line can
  // replace.
  arguments.options.save_dir = scratch_save.path();

  CLI::App command_line("Plays Quendrel without a window, on a virtual clock.", "quendrel-drive");
  // With fallthrough, general options may also stand after the subcommand, as in "levels --seeds 5
  // --now ...". Subcommands take this setting over when they are created, so it must come before
  // the add_ calls. Exactly one subcommand is required.
  command_line.fallthrough()->require_subcommand(1);
  add_options(command_line, arguments);
  add_script(command_line, arguments, scratch_data);
  add_levels(command_line, arguments);
  add_story(command_line, arguments);
  add_check(command_line, arguments);
  drive::add_monkey_command(command_line, arguments.options);
  return app::run_command_line(command_line, argc, argv);
}
