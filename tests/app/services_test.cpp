/*
 * Starts the game through boot_game and checks what it sends to the platform, how links and pushes
 * reach the chats, and what survives a lost save. The system is set in the options before
 * relaunch, since a launch takes the options as they then are. launch keeps whatever save files
 * exist, while launch_again first writes an empty main save, so that the game no longer takes
 * itself for a first launch.
 */
#include <algorithm>

#include "app/boot.h"
#include "core/game_phase.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "services/purchases.h"
#include "shell/menu.h"
#include "shell/settings.h"
#include "support/test_game.h"

namespace app {
namespace {

using platform::System;

class WiredServices : public support::TestGame {
 protected:
  void launch(System system) {
    options.device.system = system;
    relaunch(boot_game);
  }
  void launch_again(System system) {
    write_save(core::kMainSaveFile, "{}");
    launch(system);
  }
  // Taking the outbox empties it, so a second question sees only the lines sent since the first.
  bool has_sent(const std::string& part) {
    return std::ranges::any_of(game->take_outbox(), [&](const auto& line) { return line.find(part) != line.npos; });
  }
};

TEST_F(WiredServices, OnlyIosAsksToNotifyAndOnAFirstLaunchNotBeforeTheFirstTap) {
  launch(System::ios);
  game->wait(60);
  EXPECT_FALSE(has_sent("push_permission"));
  game->tap({320, 600});
  EXPECT_TRUE(has_sent("push_permission"));

  launch_again(System::ios);
  EXPECT_TRUE(has_sent("push_permission"));
  launch_again(System::android);
  EXPECT_FALSE(has_sent("push_permission"));
}

TEST_F(WiredServices, ALinkAndAPushThatStartTheGameAreNotLost) {
  launch_again(System::android);
  game->open_link("quendrel://phone");
  game->open_push("reward_coins");
  EXPECT_TRUE(game->wait_text("Internal transfer", 60));
  EXPECT_EQ(shell::active_menu(), shell::Menu::calls);
}

TEST_F(WiredServices, ANewInstallationGetsItsPurchaseBackFromTheCloudButStartingOverDoesNot) {
  // Two minutes at 60 frames a second, so that the purchase is in the cloud before the files go.
  constexpr int kSnapshotFrames = 7200;
  launch_again(System::ios);
  game->wait(5);
  services::in_app_start_purchase("600coins.quendrel");
  game->wait(kSnapshotFrames);
  // With these three files gone the next launch is a new installation, and the coins can only come
  // from the cloud.
  for (const auto file : {core::kMainSaveFile, core::kPlayerFile, core::kStatisticFile}) platform::files().remove(file);

  launch(System::ios);
  EXPECT_EQ(core::player_get_value("player_coins", 0), core::kStartingCoins + 600);
  EXPECT_TRUE(services::in_app_is_paying_player());

  // Nothing is removed this time, so pushes are queued, and starting over has something to clear.
  launch(System::ios);
  game->wait(5);
  EXPECT_FALSE(game->platform().pushes.queue().empty());
  shell::settings_restart_game();
  game->wait(5);
  EXPECT_TRUE(game->platform().pushes.queue().empty());
  EXPECT_TRUE(core::is_intro_running());
  EXPECT_FALSE(core::value_file_exists(core::kMainSaveFile));
}

}  // namespace
}  // namespace app
