#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "puzzle/level/level.h"
#include "support/session.h"

namespace drive {

struct LevelsRequest {
  // Counted up from the options' seed, or from 1.
  int seeds = 20;
  // Such as "12.2", or "12" for its three variants; empty for all.
  std::vector<std::string> only;
  int jobs = 1;
  // A variant's plays end with its first win, and one without a win is a failure.
  bool stops_at_first_win = false;
  // A line goes on with the turns used by each play, "-" for a lost one.
  bool lists_turns = false;
  // A folder that gets a picture of every board that the bot moves on, "LEVEL.VARIANT-SEED-TURN.png".
  std::string pictures;
};

// Boots the puzzle without the phone around it, and opens a level behind its goals pop-up as the level map does.
void boot_level(puzzle::LevelId id);

// Has the bot play, each time as a new player, and prints "LEVEL.VARIANT wins/plays" for each variant.
// Throws a runtime::Error that lists the plays that crashed or got stuck.
void play_levels(const support::SessionOptions& options, const LevelsRequest& request, std::ostream& out);

}  // namespace drive
