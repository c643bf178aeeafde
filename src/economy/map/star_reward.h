#pragma once

#include "economy/level_progress.h"

// What a won level pays, and all that follows from a new star.
namespace economy {

// The pop-up of a win, whose one choice takes the reward.
void game_offer_star(level_slot level);

// Records the star. With the map open its coins come when it has landed there, otherwise at once.
void game_reward_star(level_slot level, int coins);

}  // namespace economy
