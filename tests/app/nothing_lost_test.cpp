#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

#include "app/boot.h"
#include "core/json_files.h"
#include "core/wallet.h"
#include "drive/monkey/hands.h"
#include "drive/monkey/monkey.h"
#include "drive/monkey/watch.h"
#include "fixture_story.h"
#include "messenger/rooms/chat_save.h"
#include "platform/files.h"
#include "puzzle/level/level_file.h"
#include "puzzle/tutorial/progress.h"
#include "runtime/json.h"
#include "shell/ports.h"
#include "shell/settings.h"
#include "short_level.h"
#include "support/failing_disk.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

constexpr long kFrames = 1500;
constexpr std::uint64_t kSeed = 5;

support::SessionOptions options_on(const support::TempFolder& save, platform::Disk* disk) {
  support::SessionOptions options;
  options.save_dir = save.path();
  options.seed = kSeed;
  options.disk = disk;
  options.echo_output = false;
  return options;
}

// The same random play each time, from a first launch, until the disk fails and for a while after. Whether the game
// reported a failed write.
bool play_on(const support::TempFolder& save, platform::Disk& disk) {
  support::Session game(options_on(save, &disk), app::boot_game);
  std::mt19937_64 chance(kSeed);
  Hands hands(game, chance);
  while (game.frames_run() < kFrames) hands.act();
  return game.has_output("could not");
}

// The disk fails one step of one write, or is full from that step on, for steps spread over a whole run.
TEST(NothingLost, AFailedStepOfAnyWriteLeavesEverySaveWholeAndReadable) {
  constexpr long kTries = 25;
  support::FailingDisk counter;
  play_on(support::TempFolder(), counter);
  const long steps = counter.steps_taken;
  ASSERT_GT(steps, kTries);
  for (const bool stays_full : {false, true}) {
    for (long step = 0; step < steps; step += steps / kTries) {
      const support::TempFolder save;
      support::FailingDisk disk;
      disk.steps_until_failure = step;
      disk.stays_full = stays_full;
      EXPECT_TRUE(play_on(save, disk)) << step;
      EXPECT_NO_THROW(check_save_folder(save.path())) << step;
      support::Session relaunched(options_on(save, nullptr), app::boot_game);
      relaunched.wait(60);
      EXPECT_FALSE(relaunched.has_output("is damaged")) << step;
    }
  }
}

// The game is killed after some hundred different frames of play late in the story, and started again each time:
// each restart finds the coins and stars that were there, and a save that reads.
TEST(NothingLost, AKillAfterAnyFrameLosesNoCoinOrStar) {
  const support::TempFolder save;
  std::ostringstream out;
  run_monkey(options_on(save, nullptr), {.frames = 20'000, .start = StartingSave::late, .frames_between_kills = 100},
             out, app::boot_game);
  EXPECT_THAT(out.str(), testing::ContainsRegex(" [1-9][0-9]{2} restarts"));
}

class FullDiskMoment;

// A moment of play at which the disk is full: what leads to it, the moment itself, and what the game must hold
// from then on, as the next reader of the value files finds it.
struct Moment {
  std::string name;
  std::function<void(FullDiskMoment&)> lead_up;
  std::function<void(FullDiskMoment&)> moment;
  std::function<std::string()> held;
  std::string expected;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class FullDiskMoment : public app::FixtureStory, public testing::WithParamInterface<Moment> {
 public:
  using FixtureStory::game;
  using FixtureStory::save_folder;
  // Longer than the store waits before it tries a failed write again.
  static constexpr int kFramesToCatchUp = 11 * 60;
  static constexpr std::string_view kTab = "T_Michael";
  // With the extra turns that a loss offers.
  static constexpr int kCoins = 50;

  FullDiskMoment() {
    options.disk = &disk;
    add_tab(kTab,
            {message(1, "Michael", "Hello"), message(2, "Michael", "How are you"), pause(3),
             message(4, "Michael", "Later"), ending(5)},
            chain(1, 5));
    // Both dots are all that the level asks.
    write_data(puzzle::level_file_name(app::kShortLevel), app::short_level_text(2));
    launch();
    core::player_coins_change(kCoins - core::wallet().player_coins);
  }

  void choose(const std::string& text) { app::choose(*game, text); }

  void open_level() { app::open_short_level(*game); }

  void win_level() {
    app::take_both_dots(*game);
    for (const char* choice : {"OK", "Collect"}) choose(choice);
    // The coins of the reward fly in first.
    game->wait(kFramesToCatchUp);
  }

  // The first value file whose text on disk is not what the game holds; empty when there is none.
  std::string file_unlike_the_game() const {
    for (const std::string_view file : core::kValueFiles) {
      const bool is_held = core::value_file_exists(file);
      if (is_held != platform::files().exists(file)) return std::string(file);
      if (is_held && runtime::json_parse(read_save(file)) != core::file_read_object(file)) return std::string(file);
    }
    return "";
  }

  support::FullDisk disk;
};

std::string chat_position() {
  for (const messenger::ChatRecord& record : messenger::chat_records_load()) {
    if (record.tab == FullDiskMoment::kTab) return fmt::format("{} {}", record.track.node, record.messages.size());
  }
  return "none";
}

std::string coins() { return std::to_string(core::player_get_value("player_coins", -1)); }

std::string stars_and_coins() {
  return runtime::json_text(core::file_get_json(core::kMainSaveFile, {"levels", "14"})) +
         std::to_string(core::save_get_nested_value({"levels_lock", "stars_collected"}, -1)) + " " + coins();
}

std::string lessons() {
  const puzzle::TutorialProgress progress;
  return fmt::format("{} {}", progress.is_finished(puzzle::Lesson::chameleon),
                     progress.is_finished(puzzle::Lesson::charge_bomb));
}

std::string restarted_story() {
  return fmt::format("{} {} {}", coins(), core::player_get_value("player_lives", -1),
                     core::value_file_exists(core::kMainSaveFile));
}

std::string coins_and_sound() { return fmt::format("{} {}", coins(), core::settings_load_value("sound", -1)); }

void nothing(FullDiskMoment& /*game*/) {}

const Moment kMoments[] = {
    {"BubbleLands",
     [](FullDiskMoment& test) {
       shell::ports().open_chat(std::string(FullDiskMoment::kTab));
       ASSERT_TRUE(test.game->wait_text("Hello"));
     },
     [](FullDiskMoment& test) {
       ASSERT_TRUE(test.game->wait_text("How are you"));
       test.game->wait(60);
     },
     chat_position, "2 2"},
    {"StarWon", [](FullDiskMoment& test) { test.open_level(); }, [](FullDiskMoment& test) { test.win_level(); },
     stars_and_coins, "[1,0,0,0,0,0]1 51"},
    {"CoinsPaid", nothing, [](FullDiskMoment& /*test*/) { core::player_coins_change(-9); }, coins, "41"},
    {"LessonsAtTheLevelsEnd", nothing,
     [](FullDiskMoment& /*test*/) {
       puzzle::TutorialProgress progress;
       progress.finish(puzzle::Lesson::chameleon);
       progress.finish(puzzle::Lesson::charge_bomb);
       progress.save();
     },
     lessons, "true true"},
    {"StoryRestarts", nothing,
     [](FullDiskMoment& test) {
       core::player_coins_change(-45);
       shell::settings_restart_game();
       test.game->wait(5);
     },
     restarted_story, "30 5 false"},
    // A cleaner takes the save folder away; the wallet does not change again, yet must come back.
    {"SaveFolderRemoved", nothing,
     [](FullDiskMoment& test) {
       std::filesystem::remove_all(test.save_folder.path());
       core::settings_save_value("sound", 0);
     },
     coins_and_sound, "50 0"},
};

// Writes fail from the moment on: the game goes on with what it holds, and once writes work the disk holds it too,
// so that a relaunch finds it.
TEST_P(FullDiskMoment, PlayGoesOnAsIfSavedAndTheDiskCatchesUpOnceWritesWork) {
  GetParam().lead_up(*this);
  disk.is_full = true;
  GetParam().moment(*this);
  game->wait(kFramesToCatchUp);
  EXPECT_EQ(GetParam().held(), GetParam().expected);
  EXPECT_NE(file_unlike_the_game(), "");

  disk.is_full = false;
  game->wait(kFramesToCatchUp);
  EXPECT_EQ(file_unlike_the_game(), "");
  relaunch(app::boot_game);
  game->wait(60);
  EXPECT_EQ(GetParam().held(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NothingLost, FullDiskMoment, testing::ValuesIn(kMoments),
                         [](const auto& moment) { return moment.param.name; });

}  // namespace
}  // namespace drive
