/*
 * Walks through the settings page, the request for a review and the credits as a player would,
 * tapping rows by their text. Results are read back from the saved values, from the wallet and
 * from what was sent to the device. The restart of the story gets the closest look, since it must
 * wipe the progress yet keep some of the lives and coins. It takes two answers of yes, whether it
 * starts from the settings or from the credits.
 */
#include "shell/settings.h"

#include "core/debug.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "localisation/language.h"
#include "phone.h"
#include "shell/credits.h"
#include "shell/pop_up.h"
#include "shell/review.h"

namespace shell {
namespace {
using namespace runtime;

using Settings = Phone;

TEST_F(Settings, SwitchesCycleAndAreSavedAndBadSavedValuesReadAsOff) {
  // Neither 7 nor -1 is a valid switch, so both read as off. Language 6 is the last of the list,
  // and the tap on it wraps round to 0.
  write_save("settings", R"({"sound":7,"vibration":-1,"language":6})");
  tap_tab(Menu::settings);
  EXPECT_TRUE(game->tap_text("Português"));
  EXPECT_TRUE(game->has_text("Vibration: OFF"));
  EXPECT_TRUE(game->tap_text("Sound: OFF"));
  EXPECT_TRUE(game->has_text("Sound: ON"));
  // The fallback of -1 differs from each valid value, so a setting that was never saved cannot
  // pass.
  EXPECT_EQ(core::settings_load_value("sound", -1), 1);
  EXPECT_EQ(core::settings_load_value("language", -1), 0);
}

TEST_F(Settings, TheAddressRowOpensItsPage) {
  tap_tab(Menu::settings);
  game->tap_text("Photographer");
  EXPECT_TRUE(has_sent("https://example.com/quendrel/pictures"));
}

TEST_F(Settings, ADebugButtonActsInPlaceOfTheRowBeneath) {
  core::player_booster_change(core::BoosterType::shot, 4);
  tap_tab(Menu::settings);
  EXPECT_FALSE(game->has_text("Booster reset"));
  core::debug_set_debug_mode(true);
  game->wait(1);
  game->tap_text("Booster reset");
  game->tap_text("Disable Debug");
  EXPECT_EQ(core::wallet().boosters(core::BoosterType::shot), 0);
  // No switch may read OFF: that would mean a tap on a debug button had also flipped the row
  // beneath it.
  EXPECT_FALSE(game->has_text("Booster reset") || game->has_text("OFF"));
}

TEST_F(Settings, TheRestartAsksTwiceAndThenForgetsTheStoryEverywhere) {
  int services_told = 0;
  // Both ports share one counter, so the single restart below has to bring it to 2, one call for
  // each.
  ports().cancel_notifications = ports().delete_last_cloud_snapshot = [&] { ++services_told; };
  core::save_set_value("progress", 1);
  tap_tab(Menu::settings);
  // The first round answers yes and then no, and the check at the head of the second round shows
  // that the progress survived it.
  for (const std::string second_answer : {"No", "Yes"}) {
    EXPECT_EQ(core::save_get_value("progress", 0), 1);
    game->tap_text("Restart Story");
    choose("Yes");
    EXPECT_TRUE(game->has_text("support@example.com!"));
    choose(second_answer);
  }
  EXPECT_EQ(core::save_get_value("progress", 0), 0);
  EXPECT_EQ(services_told, 2);
  EXPECT_EQ(active_menu(), Menu::chats);
}

TEST_F(Settings, TheRestartKeepsOnlyWhatWasEarnedOrPaidFor) {
  struct Case {
    int groups;
    bool has_paid;
    int held;
    int lives;
    int coins;
  };
  // A player with no group unlocked who never paid drops to 5 lives and 30 coins. One group keeps
  // both at 90, yet 2 of each are raised to 5 and 30. Payment without a group keeps the coins
  // alone.
  for (const Case& player :
       {Case{0, false, 90, 5, 30}, Case{1, false, 90, 90, 90}, Case{1, false, 2, 5, 30}, Case{0, true, 90, 5, 90}}) {
    core::player_set_value("player_lives", player.held);
    core::player_set_value("player_coins", player.held);
    // The held amounts are written to the file first, and this loads them into the wallet, which
    // the restart then works on.
    core::player_init();
    core::player_booster_set_unlocked(core::BoosterType::shot, true);
    ports().number_of_unlocked_groups = [&] { return player.groups; };
    ports().is_paying_player = [&] { return player.has_paid; };
    // Called directly, so the two questions of the settings page are skipped.
    settings_restart_game();
    game->wait(2);
    EXPECT_EQ(core::wallet().player_lives, player.lives);
    EXPECT_EQ(core::wallet().player_coins, player.coins);
    EXPECT_FALSE(core::wallet().is_unlocked(core::BoosterType::shot));
    EXPECT_EQ(core::file_get_value(core::kStatisticFile, "in_app_is_paying_player", false), player.has_paid);
  }
}

using Review = Phone;

TEST_F(Review, IsAskedAtMilestonesUntilThePlayerHasBeenToTheStore) {
  options.device.system = platform::System::android;
  boot();
  // Four is no milestone, while 3, 7 and 14 are. A no to the second question leaves the matter
  // open, so 7 asks again; after the visit to the store 14 stays silent.
  ui_ask_review(4);
  EXPECT_FALSE(is_pop_up_showed());
  ui_ask_review(3);
  choose("Yes");
  choose("No");
  ui_ask_review(7);
  choose("Yes");
  // Clears what was sent before, so that the address found below comes from the last yes.
  game->take_outbox();
  choose("Yes");
  EXPECT_TRUE(has_sent("https://"));
  ui_ask_review(14);
  EXPECT_FALSE(is_pop_up_showed());
}

using Credits = Phone;

TEST_F(Credits, FromTheSettingsATapOrTheEndOfTheRollClosesThem) {
  tap_tab(Menu::settings);
  game->tap_text("Credits");
  EXPECT_TRUE(game->wait_text("Writer", 1000));
  // The credits hide the settings page, so its rows are not drawn until they close.
  EXPECT_FALSE(game->has_text("Runtime"));
  game->tap({320, 150});
  game->wait(125);
  EXPECT_FALSE(is_pop_up_showed());
  EXPECT_TRUE(game->has_text("Sound: ON") && game->has_text("Runtime"));

  localisation::language_set_by_language_code("ru");
  create<o_ui_credits>(o_ui_credits::kDepth, CreditsOccasion::settings);
  // Fifteen seconds and then 84 make 99, when the credits are still up; two more seconds and the
  // roll has closed by itself.
  game->wait(15 * 60);
  EXPECT_TRUE(game->has_text("Сценарий"));
  game->wait(84 * 60);
  EXPECT_TRUE(is_pop_up_showed());
  game->wait(2 * 60);
  EXPECT_FALSE(is_pop_up_showed());
}

TEST_F(Credits, AtTheEndOfTheGameTheyWaitForATapAndOfferToStartOver) {
  core::file_set_value(core::kStatisticFile, "is_end_game", true);
  core::save_set_value("progress", 1);
  create<o_ui_credits>(o_ui_credits::kDepth, CreditsOccasion::end_of_game);
  // At the end of the game a tap on the roll does not close it, and neither does its end: 110
  // seconds later the flag is still set.
  game->tap({320, 500});
  game->wait(110 * 60);
  EXPECT_TRUE(core::file_get_value(core::kStatisticFile, "is_end_game", false));

  EXPECT_TRUE(game->tap_text("Restart"));
  // A second tap while the question is up must not open another window or be taken by the credits.
  game->tap({320, 500});
  EXPECT_EQ(count<o_ui_pop_up_window>(), 1);
  // The flag is cleared as soon as the restart is chosen, before the questions are answered. The
  // fallback of true makes a missing value fail.
  EXPECT_FALSE(core::file_get_value(core::kStatisticFile, "is_end_game", true));
  choose("Yes");
  choose("Yes");
  EXPECT_EQ(core::save_get_value("progress", 0), 0);
}

}  // namespace
}  // namespace shell
