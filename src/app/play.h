#pragma once

#include "platform/options.h"

namespace app {

// Runs in a window until the game ends or the window is closed.
void play(const platform::Options& options, void (*boot)());

}  // namespace app
