/*
 * Registers the monkey subcommand: its options write straight into one request, and the callback
 * of the parsed command hands that request to run_monkey with std::cout and app::boot_game.
 */
#include "drive/monkey/command.h"

#include <iostream>
#include <map>

#include "app/boot.h"
#include "drive/monkey/monkey.h"

namespace drive {

void add_monkey_command(CLI::App& command_line, const support::SessionOptions& options) {
  constexpr long kMostFrames = 1'000'000'000;
  // Shared, because the option bindings and the callback are used after this function has
  // returned.
  const auto request = std::make_shared<MonkeyRequest>();
  const std::map<std::string, StartingSave> starts{
      {"as-is", StartingSave::as_it_is}, {"mid-story", StartingSave::mid_story}, {"late", StartingSave::late}};
  auto* command = command_line.add_subcommand("monkey", "Random taps, drags, keys, outages and clock jumps");
  command->add_option("--frames", request->frames, "Frames to run in all")
      ->required()
      ->check(CLI::Range(1L, kMostFrames));
  command->add_option("--start", request->start, "The save to begin on: the save folder as it is, or one prepared")
      ->transform(CLI::CheckedTransformer(starts));
  command
      ->add_option("--kill-every", request->frames_between_kills,
                   "Frames between kills and restarts, on average; 0 for none")
      ->check(CLI::NonNegativeNumber);
  command->add_flag("--trace", request->prints_deeds, "Print each deed");
  // options is captured by reference, so the caller must keep it alive until the command runs; the
  // request is kept alive by the copied pointer.
  command->callback([&options, request] { run_monkey(options, *request, std::cout, app::boot_game); });
}

}  // namespace drive
