#pragma once

#include <string>
#include <string_view>

namespace shell {

std::string settings_get_support_email();
// Three lines: the version of the game, the time of its build, and the version of the runtime under this name.
std::string version_lines(std::string_view runtime_name);

// Asks twice, then starts the story over.
void settings_offer_restart(double delay = 0);
// Deletes all progress but part of the wallet, and restarts the game.
void settings_restart_game();

}  // namespace shell
