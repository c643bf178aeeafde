#pragma once

#include <iosfwd>

#include "support/session.h"

namespace drive {

// Where the save folder stands when the monkey begins: as it is (empty for a new player), or with the story
// jumped to its middle or near its end and the levels of the same share of the map open.
enum class StartingSave { as_it_is, mid_story, late };

struct MonkeyRequest {
  long frames = 0;
  StartingSave start = StartingSave::as_it_is;
  // On average; the game is killed between two deeds and started again on the same save. 0 never kills it.
  long frames_between_kills = 20'000;
  // Each deed goes to the output, a line each, after the frame count at which it began.
  bool prints_deeds = false;
};

// Runs random deeds on the game, killing and restarting it now and then, and prints a line of totals. Throws a
// runtime::Error, with the seed, the frame and the last deeds, on a crash, a stuck screen, a bad save file or
// coins or stars that a restart took away.
void run_monkey(const support::SessionOptions& options, const MonkeyRequest& request, std::ostream& out,
                const support::Session::Boot& boot);

}  // namespace drive
