/*
 * Has the bot play the chosen level variants in several processes and prints a win count for each.
 * play_levels turns the request into a list of ids and has play_variant run for each of them; that
 * calls play_once for one seed after another, each time with a new save folder and session. Failed
 * variants are gathered and thrown as one error after the rest have been reported.
 */
#include "drive/levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "app/command_line.h"
#include "core/display.h"
#include "core/wallet.h"
#include "drive/bot/level_bot.h"
#include "drive/campaign.h"
#include "drive/processes.h"
#include "localisation/language.h"
#include "puzzle/flow/level_start.h"
#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "shell/slide.h"
#include "support/temp_folder.h"

namespace drive {
using namespace runtime;
using puzzle::LevelId;
namespace {

// Keeps the order of the names. A variant that two names match, such as "12" and "12.2", is listed
// and played twice.
std::vector<LevelId> chosen_variants(const std::vector<std::string>& names) {
  if (names.empty()) return campaign();
  std::vector<LevelId> chosen;
  for (const std::string& name : names) {
    const auto is_named = [&](LevelId id) { return name == id.to_string() || name == std::to_string(id.level); };
    if (std::ranges::none_of(campaign(), is_named)) throw app::BadUsage("--only: there is no level " + name);
    std::ranges::copy_if(campaign(), std::back_inserter(chosen), is_named);
  }
  return chosen;
}

LevelOutcome play_once(support::SessionOptions options, const LevelsRequest& request, LevelId id, std::uint64_t seed) {
  // Declared before the session, so the folder is removed only after the game that saves into it
  // is gone.
  const support::TempFolder save;
  options.save_dir = save.path();
  options.seed = seed;
  options.echo_output = false;
  try {
    support::Session game(options, [id] { boot_level(id); });
    const std::string pictures =
        request.pictures.empty() ? "" : fmt::format("{}/{}-{}", request.pictures, id.to_string(), seed);
    return LevelBot(game, pictures).finish_level();
  } catch (const Error& error) {
    // The seed goes into the message so that the failed play can be repeated.
    throw Error(fmt::format("seed {}: {}", seed, error.what()));
  }
}

std::string play_variant(const support::SessionOptions& options, const LevelsRequest& request, LevelId id) {
  int wins = 0;
  int plays = 0;
  std::string turns;
  // With a first seed of 7 and 20 plays, the seeds run from 7 to 26. If the first win ends the
  // plays and comes on the third, the result is "1/3", or "1/3 - - 14" with turns listed and 14
  // used.
  for (; plays < request.seeds && !(request.stops_at_first_win && wins > 0); ++plays) {
    const LevelOutcome outcome = play_once(options, request, id, options.seed.value_or(1) + plays);
    wins += outcome.is_won ? 1 : 0;
    turns += outcome.is_won ? fmt::format(" {}", outcome.turns_used) : " -";
  }
  if (request.stops_at_first_win && wins == 0) throw Error(fmt::format("no win in {} plays", plays));
  return fmt::format("{}/{}{}", wins, plays, request.lists_turns ? turns : "");
}

}  // namespace

void boot_level(LevelId id) {
  core::adaptive_view_init();
  localisation::language_set_by_language_code("en");
  core::player_init();
  create<shell::o_transition_controller_universal>(shell::o_transition_controller_universal::kDepth);
  puzzle::dots_new_game(puzzle::dots_level_read(puzzle::level_file_name(id.to_string())), id);
}

void play_levels(const support::SessionOptions& options, const LevelsRequest& request, std::ostream& out) {
  const std::vector<LevelId> ids = chosen_variants(request.only);
  std::string failures;
  const auto play = [&](int index) { return play_variant(options, request, ids[index]); };
  const auto report = [&](int index, const TaskResult& result) {
    if (result.has_failed) {
      failures += fmt::format("\n{}: {}", ids[index].to_string(), result.text);
    } else {
      // std::endl flushes, so each line shows up while other variants are still being played.
      out << ids[index].to_string() << ' ' << result.text << std::endl;
    }
  };
  run_in_processes(static_cast<int>(ids.size()), request.jobs, play, report);
  // Thrown only after all variants have run, so one failure does not cost the results of the
  // others.
  if (!failures.empty()) throw Error("these levels failed:" + failures);
}

}  // namespace drive
