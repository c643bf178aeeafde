/*
 * Copies the stars and coins out of the running world, and after a restart compares such a copy
 * with what the new world holds. The dialogue controller's existence marks the moment from which
 * both can be read.
 */
#include "drive/keepsakes.h"

#include <fmt/core.h>

#include "core/wallet.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "story/dialogue_controller.h"

namespace drive {
using namespace runtime;

std::optional<Keepsakes> keepsakes() {
  if (!exists<story::o_dialogue_controller>()) return std::nullopt;
  return Keepsakes{economy::level_progress().map_of_progress, core::wallet().player_coins};
}

void expect_kept(const Keepsakes& before, support::Session& game, long frame) {
  if (!game.wait_until([] { return exists<story::o_dialogue_controller>(); })) {
    throw Error(fmt::format("the game killed after {} frames did not start again", frame));
  }
  // The wait above has just seen the controller, so keepsakes() returns a value here.
  const Keepsakes after = *keepsakes();
  for (int group = 0; group < economy::kGroupCount; ++group) {
    for (int index = 0; index < economy::kLevelsPerGroup; ++index) {
      const int had = before.stars.at(group).at(index);
      const int has = after.stars.at(group).at(index);
      // Only a loss is an error: 2 stars that became 3 pass, 2 that became 1 throw.
      if (has >= had) continue;
      throw Error(fmt::format("the game killed after {} frames lost a star of the level {}: {} stars, then {}", frame,
                              economy::level_slot{group, index}.number(), had, has));
    }
  }
  if (after.coins < before.coins) {
    throw Error(
        fmt::format("the game killed after {} frames lost coins: {}, then {}", frame, before.coins, after.coins));
  }
}

}  // namespace drive
