/*
 * Exercises the snapshots of the save files that go to the cloud and come back from it. A test
 * changes the chapter, waits long enough for a snapshot and then reads the cloud's document or
 * launches again to see which chapter survives. Removing the main save file makes the next launch
 * count as a first one, which is when the cloud may overwrite local progress. The later tests
 * cover damaged snapshots and the Android sign-in.
 */
#include "core/game_phase.h"
#include "core/value_files.h"
#include "runtime/digest.h"
#include "runtime/json.h"
#include "serviced_game.h"
#include "services/cloud_save.h"
#include "services/snapshots.h"
#include "shell/menu.h"

namespace services {
namespace {

using platform::System;
using Behaviour = platform::SimulatedCloud::Behaviour;

// Two minutes at 60 frames a second, enough for a snapshot to be taken outside a level.
constexpr int kSnapshotFrames = 7200;

int chapter() { return core::save_get_value("chapter", 0); }

class Cloud : public ServicedGame {
 protected:
  void save_chapter(int number) {
    core::save_set_value("chapter", number);
    game->wait(kSnapshotFrames);
  }
  CloudDocument in_cloud() {
    // Each system keeps the document under its own key. An absent or unreadable document reads as
    // an empty one.
    const char* key = options.device.system == System::ios ? "test_quendrel_save" : "document";
    return CloudDocument::parse(phone().cloud.read(key)).value_or(CloudDocument{});
  }
};

class PhoneCloud : public Cloud, public testing::WithParamInterface<System> {};
INSTANTIATE_TEST_SUITE_P(Systems, PhoneCloud, testing::Values(System::android, System::ios));

TEST_P(PhoneCloud, OnlyAFirstLaunchRestores) {
  launch(GetParam());
  write_save("tutorial", R"({"seen":1})");
  save_chapter(3);
  // No wait follows, so the cloud still holds chapter 3 and the launch must prefer the local 4.
  core::save_set_value("chapter", 4);
  launch(GetParam());
  EXPECT_EQ(chapter(), 4);

  phone().files.remove(core::kMainSaveFile);
  write_save("special", R"({"promo_shop_enabled":1})");
  write_save("tutorial", R"({"seen":2})");
  launch_to_intro(GetParam());
  game->wait(5);
  EXPECT_EQ(chapter(), 3);
  // Restoring clears the special file, while the tutorial file keeps what this phone has.
  EXPECT_EQ(read_save("special"), "");
  EXPECT_EQ(read_save("tutorial"), R"({"seen":2})");
}

TEST_F(Cloud, TheBackupIsReplacedOnceADayAndRestoringItRestartsTheGame) {
  launch(System::ios);
  save_chapter(1);
  save_chapter(2);
  EXPECT_EQ(in_cloud().backup.snapshot, "");
  // Within the first day chapter 2 replaces chapter 1 and no backup is made. 25 hours later the
  // snapshot of chapter 3 moves chapter 2 into the backup.
  game->skip(25 * 3600);
  save_chapter(3);

  cloudsave_delete_snapshot(SnapshotKind::last);
  EXPECT_EQ(in_cloud().last.snapshot, "");
  EXPECT_FALSE(in_cloud().last.datetime);
  cloudsave_restore_snapshot(SnapshotKind::last);
  // Restoring a deleted snapshot changes nothing.
  EXPECT_EQ(chapter(), 3);

  cloudsave_restore_snapshot(SnapshotKind::backup);
  game->wait();
  EXPECT_EQ(chapter(), 2);
  EXPECT_TRUE(core::is_intro_running());
}

TEST_F(Cloud, NoSnapshotIsTakenDuringALevel) {
  launch(System::ios);
  auto& level = runtime::create<FakeLevel>(0);
  save_chapter(1);
  EXPECT_EQ(in_cloud().last.snapshot, "");
  level.destroy();
  // The snapshot was put off, not dropped: it follows within 300 frames of the level's end instead
  // of after another 7200.
  game->wait(300);
  EXPECT_NE(in_cloud().last.snapshot, "");
}

TEST_F(Cloud, ADamagedSnapshotTouchesNothingAndOnlyTheKnownFilesAreWritten) {
  using runtime::base64_encode;
  write_save("player", R"({"player_coins":7})");
  for (const std::string& snapshot :
       {std::string("*?"), base64_encode("{\"player\""), base64_encode("[]"),
        base64_encode(R"({"settings":"{}","player":5})"), base64_encode(R"({"settings":"{}","player":"{\"cut"})")}) {
    EXPECT_FALSE(cloudsave_decode_snapshot(snapshot));
    EXPECT_EQ(read_save("player"), R"({"player_coins":7})");
    EXPECT_EQ(read_save("settings"), "");
  }
  EXPECT_TRUE(cloudsave_decode_snapshot(base64_encode(R"({"settings":"{}","stowaway":"{}"})")));
  EXPECT_EQ(read_save("settings"), "{}");
  EXPECT_EQ(read_save("stowaway"), "");
}

TEST_F(Cloud, ADamagedFileDoesNotSpoilTheSnapshot) {
  write_save("player", "{\"cut");
  // Decoding refuses a snapshot with a broken file inside, so encoding must not pass the cut text
  // on as it is.
  EXPECT_TRUE(cloudsave_decode_snapshot(cloudsave_encode_snapshot()));
}

TEST_F(Cloud, AndroidTakesNoSnapshotAfterAFailedSynchronisation) {
  launch_to_intro(System::android);
  phone().cloud.set_behaviour(Behaviour::fail);
  finish_intro();
  save_chapter(1);
  EXPECT_TRUE(take_sent("cloud_save").empty());
}

TEST_F(Cloud, AndroidSignsInOnceOnlineAndNeverAgainAfterARefusal) {
  launch_to_intro(System::android);
  phone().cloud.set_behaviour(Behaviour::decline_sign_in);
  game->set_network(false);
  game->wait(10);
  game->set_network(true);
  // Sign-in is not tried at once when the network returns, but between 460 and 480 frames later.
  game->wait(460);
  EXPECT_TRUE(take_sent("cloud_sign_in").empty());
  game->wait(20);
  EXPECT_EQ(take_sent("cloud_sign_in").size(), 1U);

  // The refusal is remembered across launches.
  launch(System::android);
  EXPECT_TRUE(take_sent("cloud_sign_in").empty());
}

TEST_F(Cloud, AfterTheDebugDeletionTheCloudsCopyIsIgnored) {
  launch(System::android);
  save_chapter(1);
  phone().files.remove(core::kMainSaveFile);
  launch_to_intro(System::android);
  cloudsave_set_debug_deleted();
  finish_intro();
  EXPECT_EQ(chapter(), 0);
  EXPECT_EQ(take_sent("cloud_save").size(), 1U);
}

}  // namespace
}  // namespace services
