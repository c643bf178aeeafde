#pragma once

#include "puzzle/level/level.h"
#include "runtime/action.h"

// The ways into a level, for the floors above.
namespace puzzle {

class o_dots_core;

// The variant that a level with that many stars plays.
constexpr int level_variant(int stars) { return stars < 2 ? stars + 1 : 3; }
// The coins that come with the star of a variant.
constexpr int level_coin_reward(int variant) { return variant == 3 ? 2 : 1; }

// Opens a level of the game behind its goals pop-up, and takes a life unless endless lives run.
// False, with a report and no life taken, when its file is missing or damaged.
bool dots_level_start(int level_number, int stars);

// Opens a loaded level behind its goals pop-up. Its result goes to `ports().hand_back`.
o_dots_core& dots_new_game(Level level, LevelId id);

struct TestPlay {
  // Runs when the level has been destroyed.
  runtime::Action on_exit;
  // Gravity waits for a dying pacman, as it always does in the game.
  bool is_delayed_destroy_enabled = true;
};

// Plays a level at once: without the goals pop-up, a level number, a result or analytics.
o_dots_core& dots_test_play(Level level, TestPlay options = {});

// For the shop, after any purchase: brings back the loss pop-up of an open level that waits for an answer.
void dots_recheck_end();

}  // namespace puzzle
