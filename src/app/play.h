#pragma once

#include "platform/options.h"

namespace app {

// What the device opens the game with; empty for a plain start.
struct Launch {
  std::string link;
  std::string push_data;
};

// Runs in a window until the game ends or the window is closed.
void play(const platform::Options& options, void (*boot)(), const Launch& launch);

}  // namespace app
