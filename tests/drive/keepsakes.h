#pragma once

#include <array>
#include <optional>

#include "economy/level_progress.h"
#include "support/session.h"

namespace drive {

// What a player has earned and must find again after a restart.
struct Keepsakes {
  std::array<economy::level_group_progress, economy::kGroupCount> stars{};
  int coins = 0;
};

// Of the current world; nothing before the game behind the intro has started.
std::optional<Keepsakes> keepsakes();

// Waits for the restarted game behind its intro, and throws a runtime::Error, naming the frame after which the game
// was killed, for a star or coin that it no longer has.
void expect_kept(const Keepsakes& before, support::Session& game, long frame);

}  // namespace drive
