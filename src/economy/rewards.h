#pragma once

#include "core/wallet.h"

// Additions to the wallet, each announced by its banner.
namespace economy {

void game_reward_n_coins(int coins);
// The count may pass the maximum.
void game_reward_n_lives(int lives);
void game_reward_n_boosters(core::BoosterType booster, int count);
// Also fills the lives up, so that a level can always be started meanwhile.
void game_reward_endless_lives(int hours);

}  // namespace economy
