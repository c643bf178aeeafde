#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "puzzle/level/level.h"
#include "support/session.h"

// The game's own screens, reached as a player would reach them, for the benchmarks.
namespace bench {

// The chat with the longest history.
inline constexpr std::string_view kFullChat = "T_General";
// The level with the most kinds of piece: pacmen, gates, flasks, locks, links, ice, spawners of black fire.
inline constexpr puzzle::LevelId kBusyLevel{90, 3};

// Writes, through a headless run of the game, the save of a player who has come far: every chat holds a long
// history whose newest bubbles take turns among every kind of message, and every level group is open with stars.
void write_seasoned_save(const std::string& save_dir);

// The options of a later launch on that save: English, on the desktop.
support::SessionOptions seasoned_options(const std::string& save_dir);

// True once the intro has made way for the chat list.
bool is_chat_list_shown();

// From the chat list, as a tap on its row would.
void open_chat(support::Session& game, std::string_view tab_name);
void open_level_map(support::Session& game);

// Keeps the busy level going: the bot's moves, drawn by touch, and a new play whenever one ends.
// Each step runs exactly one frame.
class BoardPlayer {
 public:
  explicit BoardPlayer(support::Session& game);

  // Chooses the next touch; the frame itself is left to `step`.
  void plan();
  void step();

 private:
  void plan_move();
  void answer_pop_up();

  support::Session& game_;
  // The touches of the move under way, one a frame.
  std::deque<std::function<void()>> touches_;
};

// Boots only the puzzle, as the level-playing bot does.
void boot_busy_level();

}  // namespace bench
