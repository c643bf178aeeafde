#pragma once

namespace shell {

// For the first star of a level, numbered from 1. At three early levels it asks the player to rate the game,
// until they have once been sent to the store.
void ui_ask_review(int level_number);

}  // namespace shell
