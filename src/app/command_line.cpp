/*
 * Turns the command line into the options, the simulated device and the editor flag, and a failure
 * into a line on standard error and an exit code. add_options has to run first, as it binds each
 * option to the variable that it fills; run_command_line then parses, which writes those variables
 * and runs the callbacks. A callback refuses a value by throwing BadUsage, which leaves through
 * the parse and is caught there.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "platform/desktop.h"

namespace app {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitBadUsage = 2;
constexpr int kSmallestScreenSide = 200;
constexpr int kLargestScreenSide = 8192;

platform::System parse_system(const std::string& name) {
  if (name == "desktop") return platform::System::desktop;
  if (name == "android") return platform::System::android;
  if (name == "ios") return platform::System::ios;
  throw BadUsage("--device: expected desktop, android or ios, not " + name);
}

// Needs a number, an x and a number that ends the text: "750x1334" passes, while "750x1334px"
// stops before the p, short of the end. The device is written before the checks, so after a throw
// it may hold the refused size.
void parse_screen(const std::string& text, platform::Device& device) {
  std::istringstream words(text);
  char times = 0;
  words >> device.screen_width >> times >> device.screen_height;
  // Sorting the sides lets one pair of limits serve upright and sideways screens: 1334x750 passes
  // as 750x1334 does, and 199x1000 fails by its shorter side.
  const auto [shorter, longer] = std::minmax(device.screen_width, device.screen_height);
  if (!words || !words.eof() || times != 'x' || shorter < kSmallestScreenSide || longer > kLargestScreenSide) {
    throw BadUsage("--screen: expected a size such as 750x1334, not " + text);
  }
}

// An empty name would have the game save into, or read from, whatever folder it was started in.
CLI::Validator named(const char* kind) {
  const std::string refusal = fmt::format("expected a {}, not an empty name", kind);
  // CLI11 takes an empty result as consent and any other as the error text. The refusal is
  // captured by value, because the validator outlives this call.
  return {[refusal](const std::string& name) { return name.empty() ? refusal : std::string(); }, ""};
}

}  // namespace

// The options keep references to `options` and `opens_editor`, so both must outlive the parse.
void add_options(CLI::App& command_line, platform::Options& options, bool& opens_editor) {
  platform::Device& device = options.device;
  // Set before the parse, so that --device-language can replace it.
  device.language = platform::system_language();
  command_line.add_flag("--editor", opens_editor, "Open the level editor");
  // The checks keep their messages but stay out of the help, which names the value as the README does.
  command_line.add_option("--save-dir", options.save_dir, "Where the game is saved")
      ->check(named("folder"))
      ->type_name("DIR");
  command_line.add_option("--data-dir", options.data_dir, "Looked in first for every data file")
      ->check(named("folder"))
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  command_line.add_option("--config", options.config_file, "API host, addresses, keys and codes")
      ->check(named("file"))
      ->check(CLI::ExistingFile.description(""))
      ->type_name("FILE");
  command_line
      .add_option_function<std::string>(
          "--device", [&device](const std::string& name) { device.system = parse_system(name); },
          "The system that the game believes it runs on")
      ->type_name("desktop|android|ios");
  command_line
      .add_option_function<std::string>(
          "--screen", [&device](const std::string& text) { parse_screen(text, device); },
          "A simulated phone's display, in device pixels")
      ->type_name("WxH");
  command_line.add_option("--device-language", device.language, "The device's language")->type_name("CODE");
  command_line.add_option("--seed", options.seed, "Fixes chance")->type_name("N");
}

// The order of the handlers matters: CLI::Success is itself a ParseError, and all of these are
// std::exceptions, so the narrower types come first. With std::exception on top, a call for help
// would be reported as a failure.
int run_command_line(CLI::App& command_line, int argc, char** argv) {
  const auto fail = [&](const std::exception& error, int exit_code) {
    std::cerr << command_line.get_name() << ": " << error.what() << '\n';
    return exit_code;
  };
  try {
    command_line.parse(argc, argv);
    return 0;
  } catch (const CLI::Success& help) {
    // For --help, CLI11 prints the text here and gives 0.
    return command_line.exit(help);
  } catch (const CLI::ParseError& error) {
    return fail(error, kExitBadUsage);
  } catch (const BadUsage& error) {
    return fail(error, kExitBadUsage);
  } catch (const std::exception& error) {
    return fail(error, kExitFailure);
  }
}

}  // namespace app
