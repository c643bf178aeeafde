#pragma once

#include <string>

namespace shell {

std::string settings_get_support_email();

// Asks twice, then starts the story over.
void settings_offer_restart(double delay = 0);
// Deletes all progress but part of the wallet, and restarts the game.
void settings_restart_game();

}  // namespace shell
