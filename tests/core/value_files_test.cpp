/*
 * Checks how values get to and from the JSON save files through the game's own calls, and how the
 * wallet bounds what it loads and changes. A test usually puts raw text on the disk or swaps in a
 * disk that refuses work, relaunches so that the game starts from that state, and then compares
 * the file's exact text with the value the game holds. The two may differ: after a refused write
 * the new value lives in memory until a later attempt succeeds. Notices about trouble are handed
 * out once, so reading them also clears them.
 */
#include "core/value_files.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "core/game_phase.h"
#include "core/save_notices.h"
#include "core/wallet.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "support/failing_disk.h"
#include "support/test_game.h"

namespace core {
namespace {

using runtime::Datetime;
using ValueFiles = support::TestGame;

TEST_F(ValueFiles, ReadingCreatesNothingAndTheFirstWriteOnlyItsKey) {
  EXPECT_EQ(file_get_value(kSpecialFile, "promo_shop_enabled", 7), 7);
  EXPECT_EQ(debug_get_savefile(), "{}");
  EXPECT_FALSE(platform::files().exists(kSpecialFile));
  EXPECT_FALSE(platform::files().exists(kMainSaveFile));

  // A whole number is written without a decimal point, even when it was given as a double.
  EXPECT_EQ(file_set_value(kSpecialFile, "promo_shop_enabled", 1.0), 1.0);
  EXPECT_EQ(read_save(kSpecialFile), R"({"promo_shop_enabled":1})");
}

TEST_F(ValueFiles, WritesKeepUnknownKeysAndMakeTheirPath) {
  // The plain 5 under "levels_lock" stands in the way of the nested path and is replaced by an
  // object. The unknown "future" branch must come through unchanged, and an empty optional is
  // stored as -4.
  write_save(kMainSaveFile, R"({"future": {"x": [1, "a b"]}, "levels_lock": 5})");
  save_set_nested_value({"levels_lock", "stars_goal"}, 3);
  save_set_value("live_timer", std::optional<Datetime>());
  EXPECT_EQ(read_save(kMainSaveFile), R"({"future":{"x":[1,"a b"]},"levels_lock":{"stars_goal":3},"live_timer":-4})");
  EXPECT_EQ(save_get_nested_value({"levels_lock", "stars_goal"}, 0), 3);
  // "future" is an object without "y", so the walk ends there and gives the default.
  EXPECT_EQ(save_get_nested_value({"future", "y", "z"}, 9), 9);
}

TEST_F(ValueFiles, DatetimesKeepTheirFullPrecision) {
  // The fraction of a day holds the time, and the comparison is exact, so the file needs enough
  // digits to give back the same double.
  const std::optional time = Datetime{46095.50001157407};
  save_set_value("time", time);
  EXPECT_EQ(save_get_value("time", std::optional<Datetime>()), time);
}

TEST_F(ValueFiles, AValueOfAnotherTypeReadsAsTheDefault) {
  // Number and bool convert into each other, but text and numbers do not. 1e300 fits neither an
  // int nor a date. One wrong element makes the whole list fall back, and -4 reads as an empty
  // optional even where the default holds a value.
  write_save(kSettingsFile, R"({"text": "x", "list": [1, "x"], "huge": 1e300, "none": -4, "yes": true, "one": 1})");
  EXPECT_EQ(settings_load_value("text", 5), 5);
  EXPECT_EQ(settings_load_value("huge", 5), 5);
  EXPECT_EQ(settings_load_value("huge", std::optional<Datetime>()), std::nullopt);
  EXPECT_EQ(settings_load_value("list", std::vector{2}), std::vector{2});
  EXPECT_EQ(settings_load_value("one", std::string("d")), "d");
  EXPECT_EQ(settings_load_value("none", std::optional(1)), std::nullopt);
  EXPECT_EQ(settings_load_value("yes", 0), 1);
  EXPECT_TRUE(settings_load_value("one", false));
}

TEST_F(ValueFiles, ADamagedSaveIsSetAsideAndMakesAFirstLaunch) {
  for (const char* damaged : {"", R"({"plot":[{"tab")", "[1]", "not_found"}) {
    // Without this, the copy from the round before would still hold the name, and the new one
    // would be kept under another.
    platform::files().remove("chat.quendrel_save.bad");
    write_save(kMainSaveFile, damaged);
    relaunch();
    // The damage is found when the main save is read, which must happen before the checks below.
    first_launch_init();
    EXPECT_TRUE(is_first_launch()) << damaged;
    EXPECT_EQ(platform::files().read("chat.quendrel_save.bad"), damaged);
    EXPECT_FALSE(platform::files().exists(kMainSaveFile));
    EXPECT_TRUE(game->has_output("chat.quendrel_save is damaged"));
  }
}

TEST_F(ValueFiles, ASecondDamageKeepsTheFirstDamagedCopy) {
  // Each write puts a newly damaged file in place and each read moves it aside, so three copies
  // pile up: the plain name first, then .2 and .3.
  for (const char* damaged : {"{\"player_coins\":4", "[2]", "x"}) {
    write_save(kPlayerFile, damaged);
    EXPECT_EQ(player_get_value("player_coins", 30), 30);
  }
  EXPECT_EQ(platform::files().read("player.bad"), "{\"player_coins\":4");
  EXPECT_EQ(platform::files().read("player.bad.2"), "[2]");
  EXPECT_EQ(platform::files().read("player.bad.3"), "x");
  EXPECT_TRUE(game->has_output("player.bad.3"));
}

TEST_F(ValueFiles, AFailedWriteLeavesTheOldFile) {
  struct FullDisk : platform::Disk {
    long write(int /*descriptor*/, std::string_view /*bytes*/) override { return -1; }
  } disk;
  write_save(kPlayerFile, R"({"player_coins":12})");
  options.disk = &disk;
  relaunch();
  player_coins_change(5);
  // The wallet moves on to 12 + 5 = 17 although the disk refused it, and the old file stays whole.
  EXPECT_EQ(wallet().player_coins, 17);
  EXPECT_EQ(read_save(kPlayerFile), R"({"player_coins":12})");
  // The disk is a local of this test, while the game belongs to the fixture and would outlive it.
  // Ending the game here keeps it from using a disk that is gone.
  game.reset();
}

TEST_F(ValueFiles, WhatTheDiskRefusedIsHeldAndWrittenWithTheNextChangeOrWithinTenSeconds) {
  support::FullDisk disk;
  options.disk = &disk;
  relaunch();
  disk.is_full = true;
  file_set_value(kSpecialFile, "a", 1);
  file_set_value(kTutorialFile, "b", 2);
  EXPECT_EQ(file_get_value(kSpecialFile, "a", 0), 1);
  EXPECT_FALSE(platform::files().exists(kSpecialFile));

  // Any change writes every file that waits.
  disk.is_full = false;
  // The change is to a third file, yet both files that were refused before it are written too.
  file_set_value(kSettingsFile, "c", 3);
  EXPECT_EQ(read_save(kSpecialFile), R"({"a":1})");
  EXPECT_EQ(read_save(kTutorialFile), R"({"b":2})");

  // Without one, the next try comes 10 seconds after the last.
  disk.is_full = true;
  file_set_value(kSpecialFile, "a", 4);
  disk.is_full = false;
  // 590 frames end just before the 10 seconds are over, and 20 more pass them.
  game->wait(590);
  EXPECT_EQ(read_save(kSpecialFile), R"({"a":1})");
  game->wait(20);
  EXPECT_EQ(read_save(kSpecialFile), R"({"a":4})");

  // What waits outlives the world, and a deletion too waits for the disk.
  disk.is_full = true;
  file_set_value(kSpecialFile, "a", 5);
  file_delete(kTutorialFile);
  // The restart builds a new world while the disk is still full, so the 5 read below can come only
  // from what was held in memory.
  runtime::game_restart();
  game->wait();
  EXPECT_EQ(file_get_value(kSpecialFile, "a", 0), 5);
  EXPECT_FALSE(value_file_exists(kTutorialFile));
  EXPECT_FALSE(platform::files().exists(kTutorialFile));
  disk.is_full = false;
  game->wait(610);
  EXPECT_EQ(read_save(kSpecialFile), R"({"a":5})");
}

// A cleaner or a sync tool may take the save folder away while the game runs. The next write into it finds that, and
// every file that the game holds goes back whole, with the retry of a failed write; none that it holds as missing.
TEST_F(ValueFiles, ASaveFolderThatWentIsWrittenAgainWhole) {
  namespace fs = std::filesystem;
  // One second more than the 10 between two tries, so a retry surely falls within the wait.
  constexpr int kFramesToRetry = 11 * 60;
  const std::string folder = save_folder.path();
  const auto remove = [&] { fs::remove_all(folder); };
  // The same value again: the write alone matters.
  const auto write_value = [] { file_set_value(kSpecialFile, "a", 1); };
  // This write does not go through the value files, but it too must bring the loss of the folder
  // to light.
  const auto write_device_file = [] { platform::current().phone.keep("device/pushes.json", runtime::Json::object()); };
  const auto nothing = [] {};
  const struct {
    std::string_view name;
    std::function<void()> take_away;
    std::function<void()> write;
    std::function<void()> give_back;
  } cases[] = {
      {"removed", remove, write_value, nothing},
      {"removed, then a device file written", remove, write_device_file, nothing},
      {"a plain file for a while",
       [&] {
         // With a plain file under its name the folder cannot be made again, so writes fail until
         // give_back removes the file.
         remove();
         std::ofstream(folder) << "x";
       },
       write_value, [&] { fs::remove(folder); }},
      {"another folder in its place",
       [&] {
         // The new folder is made while the old one still stands, so the two cannot share an
         // inode. The path exists again after the rename, so a check for its existence alone would
         // miss the change.
         fs::create_directory(folder + ".new");
         remove();
         fs::rename(folder + ".new", folder);
       },
       write_value, nothing},
  };
  for (const auto& disturbance : cases) {
    settings_save_value("sound", 0);
    player_set_value("player_coins", 6);
    file_set_value(kSpecialFile, "a", 1);
    // The statistic file is written and deleted, the tutorial file merely read. The game now holds
    // both as missing, and neither may appear when the rest is written back.
    file_set_value(kStatisticFile, "b", 1);
    file_delete(kStatisticFile);
    EXPECT_EQ(file_get_value(kTutorialFile, "c", 0), 0);
    disturbance.take_away();
    disturbance.write();
    disturbance.give_back();
    game->wait(kFramesToRetry);
    EXPECT_EQ(read_save(kSettingsFile), R"({"sound":0})") << disturbance.name;
    EXPECT_EQ(read_save(kPlayerFile), R"({"player_coins":6})") << disturbance.name;
    EXPECT_EQ(read_save(kSpecialFile), R"({"a":1})") << disturbance.name;
    EXPECT_FALSE(platform::files().exists(kStatisticFile)) << disturbance.name;
    EXPECT_FALSE(platform::files().exists(kTutorialFile)) << disturbance.name;
    // The relaunch makes the game read the restored file instead of the value it held.
    relaunch();
    EXPECT_EQ(player_get_value("player_coins", 30), 6) << disturbance.name;
  }
}

TEST_F(ValueFiles, AFailedWriteIsNotedOnceWithItsReasonUntilWritesWorkAgain) {
  struct RefusingDisk : platform::Disk {
    int error = 0;
    // Sets errno as a failing system call would, since the kind of trouble is told from it. With
    // an error of 0 the real disk does the work.
    int create(const std::string& path) override {
      errno = error;
      return error == 0 ? Disk::create(path) : -1;
    }
  } disk;
  options.disk = &disk;
  relaunch();
  const struct {
    int error;
    WriteTrouble trouble;
  } cases[] = {{ENOSPC, WriteTrouble::no_room},     {EDQUOT, WriteTrouble::no_room},
               {EROFS, WriteTrouble::not_writable}, {EACCES, WriteTrouble::not_writable},
               {EPERM, WriteTrouble::not_writable}, {EIO, WriteTrouble::other}};
  for (const auto& failure : cases) {
    disk.error = failure.error;
    player_set_value("player_coins", 1);
    // The second failure belongs to the same trouble, so one notice covers both.
    player_set_value("player_coins", 2);
    EXPECT_EQ(take_write_notice(), failure.trouble) << failure.error;
    EXPECT_EQ(take_write_notice(), std::nullopt) << failure.error;
    disk.error = 0;
    // A write that works ends the trouble. Without it, the failure in the next round would count
    // as more of the same and bring no notice.
    player_set_value("player_coins", 3);
    EXPECT_EQ(take_write_notice(), std::nullopt) << failure.error;
  }
}

TEST_F(ValueFiles, ADamagedFileAndAnUnreadableOneAreNotedAsLostAndNeitherIsWrittenOver) {
  write_save(kMainSaveFile, "[1]");
  // A folder under the file's name cannot be read as a file, whatever the user's rights are.
  std::filesystem::create_directory(platform::files().path_of(kSettingsFile));
  relaunch();
  // Asking for the main save makes the game find its damage first, which fixes the order of the
  // lost files below.
  EXPECT_FALSE(value_file_exists(kMainSaveFile));
  // The value is held in memory but not written, because a file that could not be read may still
  // hold the player's data.
  settings_save_value("sound", 0);
  EXPECT_EQ(settings_load_value("sound", 1), 0);
  EXPECT_TRUE(std::filesystem::is_directory(platform::files().path_of(kSettingsFile)));
  EXPECT_TRUE(game->has_output("settings cannot be read"));

  const std::vector<LostFile> lost = take_lost_files();
  ASSERT_EQ(lost.size(), 2);
  EXPECT_EQ(lost[0].file, kMainSaveFile);
  EXPECT_EQ(lost[0].kept_as, "chat.quendrel_save.bad");
  EXPECT_EQ(lost[0].folder, save_folder.path());
  EXPECT_EQ(lost[1].file, kSettingsFile);
  // Empty because nothing was moved: the unreadable entry stays under its own name.
  EXPECT_EQ(lost[1].kept_as, "");
  EXPECT_TRUE(take_lost_files().empty());
}

TEST_F(ValueFiles, ATrackGoesIntoTheFirstRecordOfItsTab) {
  EXPECT_THAT([] { game_save_track_by_tab_name("B", 1); },
              testing::ThrowsMessage<runtime::Error>(testing::StrEq("Assertion error! plot does not exist!")));

  // The 7 is no record and must be passed over. Of the two records for "B" the first changes, and
  // the unknown tab "C" adds none.
  write_save(kMainSaveFile, R"({"plot":[7,{"tab":"A","track":1},{"tab":"B","track":1},{"tab":"B","track":1}]})");
  game_save_track_by_tab_name("B", -12.03);
  game_save_track_by_tab_name("C", 5);
  EXPECT_EQ(read_save(kMainSaveFile),
            R"({"plot":[7,{"tab":"A","track":1},{"tab":"B","track":-12.03},{"tab":"B","track":1}]})");
}

using WalletTest = support::TestGame;

TEST_F(WalletTest, EachKeyFallsBackByItself) {
  // The absent coins fall back to 30 while the lives load as 2. Boosters are clamped one by one,
  // 5000 to 999 and -1 to 0; the absent third becomes 0, and the surplus fourth unlock flag is
  // ignored.
  write_save(kPlayerFile, R"({"player_lives":2,"player_boosters":[5000,-1],"player_is_booster_unlocked":[0,1,0,1]})");
  player_init();
  EXPECT_EQ(wallet().player_coins, 30);
  EXPECT_EQ(wallet().player_lives, 2);
  EXPECT_EQ(wallet().player_boosters, (std::array{999, 0, 0}));
  EXPECT_EQ(wallet().player_is_booster_unlocked, (std::array{false, true, false}));
}

TEST_F(WalletTest, ChangesStayInBoundsAndSurviveARelaunch) {
  player_coins_change(-31);
  EXPECT_EQ(wallet().player_coins, 0);
  player_coins_change(std::numeric_limits<int>::max());
  // The sum is already the largest int, so this must stay there instead of overflowing.
  player_coins_change(1);
  // 5 + 4 = 9: the five at which lives stop returning by themselves is no limit for a change like
  // this.
  player_lives_change(4);
  player_booster_change(BoosterType::shuffle, -1);
  player_booster_change(BoosterType::shot, 1002);
  player_booster_set_unlocked(BoosterType::color_hit, true);
  // This amount is not saved, so it is back to 0 after the relaunch.
  player_coins_deffered_set(10);

  relaunch();
  EXPECT_EQ(wallet().player_coins, std::numeric_limits<int>::max());
  EXPECT_EQ(wallet().player_lives, 9);
  EXPECT_EQ(wallet().player_boosters, (std::array{0, 999, 0}));
  EXPECT_TRUE(wallet().is_unlocked(BoosterType::color_hit));
  EXPECT_EQ(wallet().player_coins_deffered, 0);
}

}  // namespace
}  // namespace core
