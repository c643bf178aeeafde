#pragma once

#include <string>

#include "core/wallet.h"
#include "economy/level_progress.h"
#include "platform/device.h"
#include "shell/menu.h"
#include "support/test_game.h"

namespace economy {

// The phone with its game and reward tabs, its store and its videos, but without a story.
class EconomyGame : public support::TestGame {
 protected:
  // Long enough for a pop-up, a sheet or a slide to come or go.
  static constexpr int kSettleFrames = 70;

  void launch(platform::System system = platform::System::desktop);
  // A save whose newest group is hacked; `levels` is the JSON of the stars.
  void save_progress(int unlocked_groups, const std::string& levels = "{}") const;
  void open_tab(shell::Menu tab);

  void settle() { game->wait(kSettleFrames); }
  // Waits until the text stands still, taps it and lets things follow.
  void choose(const std::string& text);
  void tap_level(int index);

  static void set_coins(int coins) { core::player_coins_change(coins - wallet().player_coins); }
  static void set_lives(int lives) { core::player_lives_change(lives - wallet().player_lives); }
  static const core::Wallet& wallet() { return core::wallet(); }
};

}  // namespace economy
