#pragma once

namespace app {

// The game and reward tabs, and all that the other floors ask of level progress and the shop.
void connect_economy();

}  // namespace app
