#pragma once

#include <limits>
#include <string>

#include "support/session.h"

namespace puzzle {
class o_dots_core;
}

namespace drive {

struct LevelOutcome {
  bool is_won = false;
  // Of the level's own budget: the turns that turn blocks gave are taken off.
  int turns_used = 0;
};

// Plays a level by touch, with no booster or debug key. The same screen always gets the same move.
class LevelBot {
 public:
  // With a picture path, each board is saved as "<path>-<turn>.png" before the move made on it. Unless told to, it
  // buys no extra turns either; when told to, it buys them while the coins last.
  explicit LevelBot(support::Session& game, std::string pictures = {}, bool buys_extra_turns = false)
      : game_(game), pictures_(std::move(pictures)), buys_extra_turns_(buys_extra_turns) {}

  // Plays the level that is open, from its goals pop-up or any later point, until it has handed back its result,
  // or until the game has run that many frames. Throws a runtime::Error when no level is open or the game stops
  // answering.
  LevelOutcome finish_level(long until_frame = std::numeric_limits<long>::max());

 private:
  void make_move(const puzzle::o_dots_core& level);
  void answer_pop_up();

  support::Session& game_;
  std::string pictures_;
  bool buys_extra_turns_;
};

}  // namespace drive
