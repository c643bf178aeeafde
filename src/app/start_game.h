#pragma once

namespace app {

// Fills a new world with the game: at the start of the program, and after each restart.
void start_game();

}  // namespace app
