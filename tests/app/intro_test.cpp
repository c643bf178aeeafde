/*
 * Drives the start of the game on a simulated device, from boot through the disclaimer to the
 * running game, and checks what the screen, the save folder and the frame count show. The fixture
 * boots the game and the tests set device options or write save files first, because a boot is
 * what reads them. Whether a main save exists decides the path: without one the disclaimer waits
 * for a press, with one the game takes over at once. Later tests lay damaged saves and failed
 * writes over that path to see when the notice appears and which presses it swallows. The last
 * test checks text layout by itself, without a game.
 */
#include "app/intro/intro.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/boot.h"
#include "core/debug.h"
#include "core/save_notices.h"
#include "core/time_controller.h"
#include "core/value_files.h"
#include "localisation/language.h"
#include "puzzle/panels/sprite_settings.h"
#include "runtime/view.h"
#include "shell/credits.h"
#include "shell/pop_up.h"
#include "support/test_game.h"

namespace app {
namespace {

using namespace runtime;
using testing::ElementsAre;

constexpr Vec2 kAnywhere{320, 600};

// The time controller stands for the running game, which can exist while the intro is still fading
// over it, so this and is_intro_running may both hold for a while.
bool is_game_running() { return exists<core::o_time_controller>(); }

class Intro : public support::TestGame {
 protected:
  // Lets the game run on a little after the boot. A test that must act in the very first frame
  // calls relaunch itself.
  void launch() {
    relaunch(boot_game);
    game->wait();
  }

  // Measures game time by counting frames at 60 to the second, so the speed of the machine does
  // not matter: 90 frames give 1.5. If the condition never comes true the expectation fails and
  // the result is merely the time waited.
  double seconds_until(const std::function<bool()>& condition) {
    const long start = game->frames_run();
    EXPECT_TRUE(game->wait_until(condition));
    return static_cast<double>(game->frames_run() - start) / 60;
  }

  // The system must be set before the launch. A failed assertion in here leaves this helper but
  // not the test that called it.
  void launch_phone_up_to_the_caption() {
    options.device.system = platform::System::android;
    launch();
    game->tap(kAnywhere);
    ASSERT_TRUE(game->wait_text("Four days from now", 90));
  }
};

// Five seconds without a press change nothing, and no main save is written yet, so closing the
// game here leaves the next launch a first one.
TEST_F(Intro, TheDesktopWaitsOnlyAtTheDisclaimer) {
  launch();
  game->wait(300);
  EXPECT_TRUE(game->has_text("Attention!"));
  EXPECT_FALSE(core::value_file_exists(core::kMainSaveFile));

  game->tap(kAnywhere);
  // The sum is about 6.08 seconds, or 365 frames; the tolerance allows six frames either way.
  EXPECT_NEAR(seconds_until(is_game_running), 1 + 5 + 5.0 / 60, 0.1);
  EXPECT_TRUE(game->has_text("Tap To Start"));
  EXPECT_NEAR(seconds_until([] { return !core::is_intro_running(); }), 1.5, 0.05);
  EXPECT_EQ(count<core::o_time_controller>(), 1);
  EXPECT_EQ(camera(), view_rect());
}

TEST_F(Intro, APhonePlaysCaptionVideoAndLogoAndRemembersAPressDuringTheVideo) {
  launch_phone_up_to_the_caption();
  EXPECT_NEAR(seconds_until(video_is_playing), 6.3, 0.1);
  game->tap(kAnywhere);
  // The press just made does not cut the video short; its effect shows in the next check, where
  // the game starts without another press.
  EXPECT_NEAR(seconds_until([] { return !video_is_playing(); }), 33.26, 0.2);
  EXPECT_NEAR(seconds_until(is_game_running), 12.5 + 5.0 / 60, 0.1);
}

TEST_F(Intro, ABrokenVideoIsSkippedAndAPressDuringTheCaptionIsLost) {
  write_data("videos/quendrel_intro_lite_short.ogv", "not a video");
  launch_phone_up_to_the_caption();
  game->tap(kAnywhere);
  // Twenty seconds are more than the 6.3 of the caption and the 12.6 after the video together, so
  // a remembered press would have started the game by now.
  game->wait(20 * 60);
  EXPECT_TRUE(game->has_text("Tap To Start"));
  EXPECT_FALSE(is_game_running());
  game->tap(kAnywhere);
  EXPECT_TRUE(is_game_running());
}

TEST_F(Intro, AFirstLaunchAdoptsTheDevicesLanguage) {
  options.device.language = "ja";
  launch();
  EXPECT_EQ(read_save(core::kSettingsFile), R"({"language":0})");
  // The first launch left no main save, so this one counts as a first launch too and replaces the
  // language already in the settings.
  options.device.language = "ru";
  launch();
  EXPECT_EQ(read_save(core::kSettingsFile), R"({"is_gdpr_allowed":false,"language":1})");
}

TEST_F(Intro, ALaterLaunchHandsOverAtOnceInTheSavedLanguage) {
  write_save(core::kMainSaveFile, "{}");
  write_save(core::kSettingsFile, R"({"language":2})");
  launch();
  game->wait();
  EXPECT_FALSE(core::is_intro_running());
  EXPECT_TRUE(is_game_running());
  EXPECT_EQ(localisation::language_get_language_code(), "de");
  // The palette's panel is made once with the running game, hidden.
  ASSERT_EQ(count<puzzle::o_dots_sprite_settings>(), 1);
  EXPECT_FALSE(find<puzzle::o_dots_sprite_settings>()->visible);
}

// Without its settings a later launch knows no language, so it takes the device's, as a first launch does; the notice
// of the damage then speaks it too.
TEST_F(Intro, ALaterLaunchThatLostItsSettingsAdoptsTheDevicesLanguage) {
  struct Case {
    std::optional<std::string_view> settings;  // none: the file is missing
    std::string_view device_language;
    std::string_view saved;
    std::string_view told;
  };
  // The settings are in turn missing, cut off, valid JSON that is no object, and whole but without
  // a language. The last is not damage: the file stays as it was and the game speaks English
  // whatever the device says.
  for (const auto& [settings, device_language, saved, told] :
       {Case{std::nullopt, "de", R"({"language":2})", ""},
        Case{"{\"language\":", "de", R"({"language":2})", "Gespeicherte Daten beschädigt"},
        Case{"7", "ru", R"({"is_gdpr_allowed":false,"language":1})", "Сохранение повреждено"},
        Case{R"({"sound":0})", "de", R"({"sound":0})", ""}}) {
    SCOPED_TRACE(settings.value_or("missing"));
    // Each case needs an empty folder, or the settings that the case before it left behind would
    // be found again.
    for (const auto& entry : std::filesystem::directory_iterator(save_folder.path())) {
      std::filesystem::remove_all(entry.path());
    }
    write_save(core::kMainSaveFile, "{}");
    if (settings) write_save(core::kSettingsFile, *settings);
    options.device.language = std::string(device_language);
    launch();
    EXPECT_EQ(read_save(core::kSettingsFile), saved);
    EXPECT_EQ(localisation::language_get_language_code(),
              saved.find("language") == std::string_view::npos ? std::string_view("en") : device_language);
    if (!told.empty()) {
      EXPECT_TRUE(game->wait_text(std::string(told), 40));
    }
  }
}

TEST_F(Intro, AnEndedStoryOpensOnTheCredits) {
  write_save(core::kMainSaveFile, "{}");
  launch();
  EXPECT_FALSE(exists<shell::o_ui_credits>());
  write_save(core::kStatisticFile, R"({"is_end_game":true})");
  launch();
  EXPECT_TRUE(exists<shell::o_ui_credits>());
}

TEST_F(Intro, TheClockOverlayNeedsDebugModeAndItsKey) {
  write_save(core::kMainSaveFile, "{}");
  launch();
  game->wait(10);
  // The key stays held through both checks, so debug mode is the one thing that changes between
  // them.
  game->hold(letter_key('T'));
  game->wait();
  EXPECT_FALSE(game->has_text("local time:"));
  core::debug_set_debug_mode(true);
  game->wait();
  EXPECT_TRUE(game->has_text("correct time:     2026-03-14 12:00:00"));
  EXPECT_TRUE(game->has_text("live timer:       NOT"));
}

// Where in the drawing order the first text that holds the part stands; -1 when none does.
long drawn_place(const std::vector<DrawnText>& texts, std::string_view part) {
  // Texts are listed in the order they are drawn, so a greater index lies on top.
  const auto found =
      std::ranges::find_if(texts, [&](const DrawnText& text) { return text.text.find(part) != std::string::npos; });
  return found == texts.end() ? -1 : found - texts.begin();
}

TEST_F(Intro, ADamagedMainSaveIsToldOverTheDisclaimerWhichWaitsForTheNotice) {
  constexpr Vec2 kAboveTheNotice{320, 150};
  write_save(core::kMainSaveFile, R"({"plot":)");
  relaunch(boot_game);
  // Even a press in the very first frame finds the notice already up.
  game->tap(kAboveTheNotice);
  game->wait(40);
  const std::vector<DrawnText> texts = game->texts();
  // This check has to stand beside the next one: a missing disclaimer gives -1, which any notice
  // would be greater than.
  EXPECT_GE(drawn_place(texts, "Attention!"), 0);
  EXPECT_GT(drawn_place(texts, "The story's progress and the stars won"), drawn_place(texts, "Attention!"));
  EXPECT_GT(drawn_place(texts, "A copy is kept as chat.quendrel_save.bad"), 0);
  EXPECT_GT(drawn_place(texts, "Folder: " + save_folder.path()), 0);

  // A press beside the notice must neither close it nor reach the disclaimer beneath, which is
  // still there after OK.
  game->tap(kAboveTheNotice);
  game->wait(90);
  ASSERT_TRUE(game->tap_text("OK"));
  game->wait(90);
  EXPECT_FALSE(exists<shell::o_ui_pop_up_window>());
  EXPECT_TRUE(game->has_text("Attention!"));
  game->tap(kAnywhere);
  // Seven seconds leave room for the 6.08 that the desktop intro takes after the press.
  EXPECT_TRUE(game->wait_until(is_game_running, 7 * 60));

  // Valid JSON, but an array where an object is needed, so it counts as damaged. The first copy
  // still holds its name, and the new one gets the suffix .2 instead of overwriting it.
  write_save(core::kMainSaveFile, "[]");
  launch();
  EXPECT_TRUE(game->wait_text("A copy is kept as chat.quendrel_save.bad.2", 40));
}

// The player takes the first list for the whole of it, so a file that the game would read only later is read at start.
TEST_F(Intro, EveryFileDamagedAtStartIsListedInTheFirstWindow) {
  for (const std::string_view file : {core::kMainSaveFile, core::kPlayerFile, core::kTutorialFile}) {
    write_save(file, "{\"cut\":");
  }
  options.device.system = platform::System::android;
  launch();
  game->wait(40);
  for (const char* line : {"The story's progress and the stars won", "The coins, lives and Hacks",
                           "The tutorial's progress", "A copy is kept as player.bad"}) {
    EXPECT_TRUE(game->has_text(line)) << line;
  }
  // The story's progress heads the list.
  const std::vector<DrawnText> texts = game->texts();
  EXPECT_LT(drawn_place(texts, "The story's progress"), drawn_place(texts, "The coins, lives"));
  ASSERT_TRUE(game->tap_text("OK"));
  game->wait(60);
  game->tap(kAnywhere);
  ASSERT_TRUE(game->wait_until(video_is_playing, 10 * 60));
  ASSERT_TRUE(game->wait_until([] { return !video_is_playing(); }, 40 * 60));
  game->tap(kAnywhere);
  ASSERT_TRUE(game->wait_until(is_game_running, 20 * 60));
  // Gives a file that is read only once the game runs the time to raise a second notice, which
  // would mean that the first list was not complete.
  game->wait(5 * 60);
  EXPECT_FALSE(exists<shell::o_ui_pop_up_window>());
}

TEST_F(Intro, ANoticeWaitsForTheVideoAndItsButtonDoesNotOpenTheGame) {
  launch_phone_up_to_the_caption();
  ASSERT_TRUE(game->wait_until(video_is_playing));
  core::note_write_failed(core::WriteTrouble::no_room);
  game->wait(60);
  EXPECT_FALSE(exists<shell::o_ui_pop_up_window>());
  ASSERT_TRUE(game->wait_until([] { return !video_is_playing(); }));
  ASSERT_TRUE(game->wait_text("no room left on the device", 60));
  game->wait(30);
  ASSERT_TRUE(game->tap_text("OK"));
  // Longer than the 12.6 seconds after which a remembered press starts the game, so the press on
  // OK was not taken for one.
  game->wait(15 * 60);
  EXPECT_FALSE(is_game_running());
  game->tap(kAnywhere);
  EXPECT_TRUE(game->wait_until(is_game_running, 60));
}

std::vector<Vec2> positions(const JustifiedText& text) {
  std::vector<Vec2> result;
  for (const PlacedWord& word : text.words) result.push_back(word.position);
  return result;
}

// The first line starts at 110 and has 90 to fill: three words of 20 leave 30, so both gaps grow
// from 5 to 15 and the words stand at 110, 145 and 180, ending at 200. The wide word has no room
// for a neighbour and stays alone at 100. The paragraph's last line keeps the plain gap, 100 and
// 125. The last word stands at 132, only 12 below the next line's place at 120 despite the two
// empty paragraphs, and one more line gap makes the height 172.
TEST(Justification, StretchesEveryLineButAParagraphsLast) {
  const MeasuredWord word{"word", 20};
  const JustifiedText text = justify_lay_out({{word, word, word, {"long", 90}, word, word}, {}, {}, {word}},
                                             {.x_min = 100, .x_max = 200, .indent = 10, .word_gap = 5, .line_gap = 40});
  EXPECT_THAT(positions(text), ElementsAre(Vec2{110, 0}, Vec2{145, 0}, Vec2{180, 0}, Vec2{100, 40}, Vec2{100, 80},
                                           Vec2{125, 80}, Vec2{100, 132}));
  EXPECT_EQ(text.height, 172);
}

}  // namespace
}  // namespace app
