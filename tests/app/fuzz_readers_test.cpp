// Every reader of outside text, fed damaged copies of real texts: a clear error or a sound result, never a crash.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "app/boot.h"
#include "core/json_files.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "drive/monkey/hands.h"
#include "drive/monkey/watch.h"
#include "economy/level_progress.h"
#include "localisation/table_format.h"
#include "puzzle/level/level_file.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/digest.h"
#include "runtime/json.h"
#include "services/coupons.h"
#include "services/snapshots.h"
#include "story/plot_database.h"
#include "support/mutator.h"
#include "support/test_game.h"

namespace {

using runtime::Error;
using testing::HasSubstr;

// Shared out among a reader's seeds in turn: with the four levels, 3000 cases give 750 damaged
// copies of each.
constexpr int kCases = 3000;
// Each of these cases boots the whole game, which takes longer.
constexpr int kGameCases = 150;

// A missing file makes value() throw, so a seed that was moved or renamed fails the test instead
// of fuzzing an empty text.
std::string shipped(const std::string& name) {
  return runtime::read_file(support::project_path("data/" + name)).value();
}

// Each test gets its own fixture, and with it a fresh save folder, game and mutator. A test either
// hands a reader to fuzz(), which judges what it throws, or damages the files itself and lets
// anything thrown end the test.
class FuzzReaders : public support::TestGame {
 protected:
  // Runs the reader on damaged copies of the seeds. An Error must name the source; nothing else may escape.
  void fuzz(const std::vector<std::string>& seeds, int cases, std::string_view source,
            const std::function<void(const std::string&)>& read) {
    // Case i damages seed i modulo the number of seeds. Readers that need to know which seed they
    // were given count their own calls, which works because read is called exactly once per case
    // and in order.
    for (int i = 0; i < cases; ++i) {
      const std::string damaged = mutator.mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
      try {
        read(damaged);
      } catch (const Error& error) {
        // An Error is an accepted outcome as long as it names its source. Any other standard
        // exception fails the case but not the loop, so one run can report several.
        EXPECT_THAT(error.what(), HasSubstr(source)) << "case " << i;
      } catch (const std::exception& error) {
        ADD_FAILURE() << "case " << i << ": " << error.what() << "\n" << damaged.substr(0, 200);
      }
    }
  }

  // The value files that some random play leaves.
  std::map<std::string, std::string> played_save() {
    relaunch(app::boot_game);
    // A fixed seed, so that the play goes the same way on each run.
    std::mt19937_64 chance(1);
    drive::Hands hands(*game, chance);
    while (game->frames_run() < 1500) hands.act();
    // Random play may never touch the coins, so one is added before the files are collected.
    core::player_coins_change(1);
    std::map<std::string, std::string> files;
    // Only files directly in the save folder are taken. The folder may list them in any order; the
    // map sorts them by name, which keeps the case numbers tied to the same files from run to run.
    for (const auto& entry : std::filesystem::directory_iterator(save_folder.path())) {
      if (entry.is_regular_file())
        files[entry.path().filename().string()] = read_save(entry.path().filename().string());
    }
    return files;
  }

  // The seed is fixed and the damage follows from the calls made so far, so a new case or seed in
  // a test changes all the damage after it.
  support::Mutator mutator{7};
};

TEST_F(FuzzReaders, ValueFiles) {
  const auto save = played_save();
  ASSERT_TRUE(save.contains("player") && save.contains(std::string(core::kMainSaveFile))) << save.size();
  std::vector<std::string> names;
  std::vector<std::string> seeds;
  for (const auto& [name, text] : save) {
    names.push_back(name);
    seeds.push_back(text);
  }
  int next = 0;
  // The counter runs in step with the cases of fuzz(), so a damaged copy goes back under the name
  // of the file it came from. The file stays damaged until its next turn or until the game
  // rewrites it, so later cases can meet several damaged files at once.
  fuzz(seeds, kCases, "", [&](const std::string& damaged) {
    const std::string& name = names[static_cast<std::size_t>(next++) % names.size()];
    write_save(name, damaged);
    // Whatever the text holds, a value file must read as an object, and a value of the wrong type
    // must not throw anything but an Error.
    EXPECT_TRUE(core::file_read_object(name).is_object());
    core::file_get_value(name, "player_coins", 0);
    core::file_get_value<std::optional<runtime::Datetime>>(name, "first_launch", std::nullopt);
    core::file_get_nested_value(name, {"levels_lock", "unlocked_level_group"}, std::vector<int>{});
    core::player_init();
    economy::game_level_progress_init();
    EXPECT_GE(core::wallet().player_coins, 0);
  });
}

// The same through a whole launch and a little play, with every file of the save damaged at once.
TEST_F(FuzzReaders, ValueFilesAtLaunch) {
  const auto save = played_save();
  for (int i = 0; i < kGameCases; ++i) {
    // Each launch gets damage made from the sound texts, not from what the launch before left
    // behind, so the damage does not pile up.
    for (const auto& [name, text] : save) write_save(name, mutator.mutate(text));
    relaunch(app::boot_game);
    std::mt19937_64 chance(static_cast<std::uint64_t>(i));
    drive::Hands hands(*game, chance);
    while (game->frames_run() < 200) hands.act();
  }
}

TEST_F(FuzzReaders, Levels) {
  std::vector<std::string> seeds;
  for (const char* name : {"1.1", "17.2", "45.3", "90.1"}) seeds.push_back(shipped(puzzle::level_file_name(name)));
  // The reader is given the same name that fuzz() looks for, so an Error has to pass on the name
  // of its level.
  fuzz(seeds, kCases, "fuzzed level",
       [](const std::string& damaged) { puzzle::dots_level_load(damaged, "fuzzed level"); });
}

TEST_F(FuzzReaders, PlotFiles) {
  // The story's start tab, so that the walks along the story's paths get fuzzed too.
  const std::string project = R"({"tabs": [{"name": "T_Michael", "id": 1}]})";
  const std::vector<std::string> seeds{shipped("plot/T_Jerry_s_mother.dialog"), shipped("plot/T_Sam_Pusher.dialog"),
                                       project, shipped(std::string(story::kPlotKeysFile))};
  int next = 0;
  fuzz(seeds, kCases / 3, "plot/", [&](const std::string& damaged) {
    // The kind is the index of the seed that was damaged: 0 and 1 are dialogs, 2 is the project
    // and 3 the plot keys. Case 6 has kind 2, so it damages the project and writes the other two
    // files whole. All three are written in each case, which keeps one case's damage out of the
    // next.
    const int kind = next++ % 4;
    write_data(story::kProjectFile, kind == 2 ? damaged : project);
    write_data(story::kPlotKeysFile, kind == 3 ? damaged : seeds[3]);
    write_data("plot/T_Michael.dialog", kind < 2 ? damaged : seeds[0]);
    story::load_plot_database();
  });
}

TEST_F(FuzzReaders, TextTables) {
  fuzz({shipped("localisation/tables/en.table"), shipped("localisation/tables/ru.table")}, kCases, "",
       [](const std::string& damaged) { localisation::parse_interface_table(damaged); });
  fuzz({shipped("content/story_text/en.table"), shipped("content/story_text/de.table")}, kCases / 10, "",
       [](const std::string& damaged) { localisation::parse_story_table(damaged); });
}

TEST_F(FuzzReaders, CloudSnapshots) {
  // Only the save folder that the play leaves is wanted here, since the snapshot is made from it.
  played_save();
  const std::string snapshot = services::cloudsave_encode_snapshot();
  const std::string inside = runtime::base64_decode(snapshot).value();
  const services::CloudDocument document{{snapshot, runtime::Datetime::from_civil({2026, 3, 1, 9, 0, 0})}, {}};
  fuzz({inside, snapshot, document.to_text()}, kCases, "", [&](const std::string& damaged) {
    // Encoding the damaged text again gets it past the base64 decoder, so the damage reaches the
    // reader of the contents. The next call passes the same text as it is, which tests the decoder
    // itself.
    services::cloudsave_decode_snapshot(runtime::base64_encode(damaged));
    services::cloudsave_decode_snapshot(damaged);
    services::CloudDocument::parse(damaged);
  });
  // Whatever was restored reads.
  relaunch(app::boot_game);
  game->wait(60);
  EXPECT_NO_THROW(drive::check_save_folder(save_folder.path()));
}

// Links and server answers reach a running game.
TEST_F(FuzzReaders, DeepLinksAndServerAnswers) {
  relaunch(app::boot_game);
  game->wait(400);
  game->tap({320, 600});
  game->wait(200);
  const std::vector<std::string> links{"quendrel://phone", "quendrel://promo_ABC", "quendrel://promo_"};
  const std::vector<std::string> answers{R"({"ok":true,"data":{"consumed":true,"amount":25}})",
                                         R"({"ok":true,"data":{"consumed":true,"amount":"7"}})", "2026-03-14 12:00:00"};
  std::string answer = answers[0];
  game->stand_in_for_server([&answer](std::string_view /*path*/) { return answer; });
  fuzz(links, kCases / 3, "", [&](const std::string& damaged) {
    game->open_link(damaged);
    game->wait(2);
    // Goes back from whatever the link may have opened, so that screens do not stack up over the
    // cases.
    game->key(runtime::Key::backspace);
  });
  fuzz(answers, kCases / 3, "", [&](const std::string& damaged) {
    answer = damaged;
    services::coupon_consume("FUZZ");
    // Lets the request finish before the coins are checked and the next case replaces the answer.
    game->skip(30);
    game->wait(2);
    EXPECT_GE(core::wallet().player_coins, 0);
  });
  // The date reader is called directly, with no frames to wait for, and so can take the full
  // number of cases. Two of the three seeds are not dates at all.
  fuzz(answers, kCases, "", [](const std::string& damaged) { core::date_convert_internet_time(damaged); });
}

}  // namespace
