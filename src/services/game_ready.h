#pragma once

namespace services {

// The wallet is loaded, the menu stands and the intro has gone. Whatever the device sends earlier and that pays
// or opens something has to wait for this.
bool is_game_ready();

}  // namespace services
