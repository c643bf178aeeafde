#pragma once

#include <string>

namespace shell {

// Each takes the saved value: 1 is on, anything else off.
void settings_apply_sound(int value);
void settings_apply_vibration(int value);
// An index that is no language's becomes 0, and is saved so.
void settings_apply_language(int index);

std::string settings_get_support_email();

// Asks twice, then starts the story over.
void settings_offer_restart(double delay = 0);
// Deletes all progress but part of the wallet, and restarts the game.
void settings_restart_game();

}  // namespace shell
