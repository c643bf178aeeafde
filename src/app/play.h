#pragma once

#include "platform/options.h"
#include "platform/platform.h"
#include "runtime/sdl/window.h"

namespace app {

// What the device opens the game with; empty for a plain start.
struct Launch {
  std::string link;
  std::string push_data;
};

// Boots the game and runs its first frame on a worker thread while this thread opens the window and its GL
// context, which take about as long; then shows the window, with that frame ready to be shown. The boot settles
// the shape of the view, which the window takes when it is shown. An error of the boot comes before any other.
runtime::Window open_game(platform::Platform& game, void (*boot)(), const Launch& launch);

// Runs in a window until the game ends or the window is closed.
void play(const platform::Options& options, void (*boot)(), const Launch& launch);

}  // namespace app
