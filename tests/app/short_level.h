#pragma once

#include <string>

#include "support/session.h"

// The level that the app's tests play through the real level map: the first of group 15, two red dots side by side
// on a board of one column, so that one move takes both.
namespace app {

inline constexpr const char* kShortLevel = "85.1";

// The level file's text: one turn, and a goal of `red_goal` red dots.
std::string short_level_text(int red_goal);
// Waits for a text and taps it as a player would, letting the game answer first and afterwards.
void choose(support::Session& game, const std::string& text);
// From a main screen: the story unlocks group 15, the player hacks it on the map and starts its first level.
void open_short_level(support::Session& game);
// The level's one move, once the board takes it.
void take_both_dots(support::Session& game);

}  // namespace app
