/*
 * Checks the windows that tell the player about lost files and failed writes. The tests report
 * troubles straight to the core, without touching real files, and then count the windows and read
 * their texts. A failure is told once until writes have worked again, losses gather in one window,
 * and both wait while a puzzle level runs.
 */
#include "shell/save_notices.h"

#include <string>

#include "core/display.h"
#include "core/game_phase.h"
#include "phone.h"
#include "runtime/view.h"

namespace shell {
namespace {
using namespace runtime;
using core::WriteTrouble;

class Level : public Object, public core::PuzzleLevel {};

class SaveNotices : public Phone {
 protected:
  // The phone has booted in its own constructor by now, so the controller joins a running game.
  // Each later boot starts without it, and the test has to create it again.
  SaveNotices() { create<o_ui_save_notices>(o_ui_save_notices::kDepth); }

  static int windows() { return count<o_ui_pop_up_window>(); }
};

// Nested folders with names as long as file systems allow, and no space anywhere.
std::string deep_folder(std::size_t length) {
  constexpr std::size_t kLongestName = 240;
  std::string folder;
  // Each round adds a slash and 240 letters, 241 in all, so 6 * 241 gives six whole names, a to f,
  // and 2800 takes twelve and cuts the last. The letter rises with each name, so lengths beyond 26
  // names would run past z.
  for (char name = 'a'; folder.size() < length; ++name) folder += "/" + std::string(kLongestName, name);
  return folder.substr(0, length);
}

bool is_on_screen(const DrawnText& text) {
  const Rect screen =
      Rect::corners({0, core::screen_shift_top()}, {core::view_w(), core::view_h() - core::screen_shift_bottom()});
  // Two opposite corners are enough, since both the text box and the screen are upright
  // rectangles.
  return screen.contains(text.box.position()) && screen.contains(text.box.position() + text.box.size());
}

TEST_F(SaveNotices, ADamagedFileInADeepFolderCanStillBeAnswered) {
  struct Case {
    platform::Device device;
    std::size_t folder_length;
  };
  // The folder is long enough to make the window overfull, yet its caption and its button must
  // stay on screen, or the player could not close it.
  for (const auto& [device, folder_length] :
       {Case{{.system = platform::System::ios, .screen_width = 1125, .screen_height = 2436}, 6 * 241},
        Case{{}, 2800}}) {
    options.device = device;
    boot();
    create<o_ui_save_notices>(o_ui_save_notices::kDepth);
    core::note_file_lost({"chat.quendrel_save", "chat.quendrel_save.bad", deep_folder(folder_length)});
    settle();
    for (const char* text : {"Saved data damaged", "OK"}) {
      const auto drawn = game->find_text(text);
      EXPECT_TRUE(drawn && is_on_screen(*drawn)) << text << " on " << core::view_w() << "x" << core::view_h();
    }
    choose("OK");
    EXPECT_EQ(windows(), 0);
  }
}

TEST_F(SaveNotices, AFailureIsToldOnceUntilWritesHaveWorkedAndFailedAgain) {
  core::note_write_failed(WriteTrouble::no_room);
  // The second trouble comes while the first is still untold; the notice keeps the reason of the
  // first, no room.
  core::note_write_failed(WriteTrouble::not_writable);
  settle();
  EXPECT_TRUE(game->has_text("Progress not saved"));
  EXPECT_TRUE(game->has_text("cannot be saved just now: there is no room left on the device."));
  EXPECT_TRUE(game->has_text("The game goes on and saves as soon as it can."));
  choose("OK");
  // No write has worked since the notice, so this is the same failure going on and opens nothing.
  core::note_write_failed(WriteTrouble::no_room);
  settle();
  EXPECT_EQ(windows(), 0);

  // Worked and failed again before the player had closed the notice: the one window still says it.
  core::note_write_worked();
  core::note_write_failed(WriteTrouble::not_writable);
  settle();
  EXPECT_TRUE(game->has_text("the game's folder cannot be written to."));
  // Another round of working and failing while the window stands must not queue a second one
  // behind it, and a single OK clears everything.
  core::note_write_worked();
  core::note_write_failed(WriteTrouble::other);
  settle();
  EXPECT_EQ(windows(), 1);
  choose("OK");
  EXPECT_EQ(windows(), 0);
}

TEST_F(SaveNotices, LossesFoundOneAfterAnotherAreListedInOneWindow) {
  core::note_file_lost({"chat.quendrel_save", "chat.quendrel_save.bad", "/saves"});
  core::note_file_lost({"player", "player.bad.2", "/saves"});
  // The window is already up after thirty frames, and the next two losses have to join it instead
  // of opening their own.
  game->wait(30);
  core::note_file_lost({"settings", "", "/saves"});
  // A name the game has no description for is listed as it is, and its different folder gets a
  // line of its own.
  core::note_file_lost({"odd_file", "odd_file.bad", "/elsewhere"});
  settle();
  EXPECT_EQ(windows(), 1);
  for (const char* line :
       {"Saved data damaged", "The story's progress and the stars won", "A copy is kept as chat.quendrel_save.bad",
        "The coins, lives and Hacks", "A copy is kept as player.bad.2", "The settings",
        "The file settings is left untouched", "Folder: /saves", "odd_file", "Folder: /elsewhere"}) {
    EXPECT_TRUE(game->has_text(line)) << line;
  }
  choose("OK");

  // A loss after the window was closed opens a new one, which lists only the new file and not the
  // old ones again.
  core::note_file_lost({"tutorial", "tutorial.bad", "/saves"});
  settle();
  EXPECT_TRUE(game->has_text("The tutorial's progress"));
  EXPECT_FALSE(game->has_text("The settings"));
}

TEST_F(SaveNotices, APuzzleLevelIsNotInterrupted) {
  const Ref<Level> level = create<Level>(0);
  core::note_write_failed(WriteTrouble::no_room);
  core::note_file_lost({"tutorial", "tutorial.bad", "/saves"});
  game->wait(120);
  EXPECT_EQ(windows(), 0);
  level->destroy();
  // Two windows were held back by the level. The failed write comes first, so after one OK the
  // lost file is the one on screen.
  choose("OK");
  EXPECT_TRUE(game->has_text("The tutorial's progress"));
}

TEST_F(SaveNotices, AFailureSavedWhileALevelRanIsNotToldAfterIt) {
  const Ref<Level> level = create<Level>(0);
  core::note_write_failed(WriteTrouble::no_room);
  game->wait(60);
  // The write works again before the level ends, so there is nothing left to tell and the held
  // notice is dropped.
  core::note_write_worked();
  level->destroy();
  settle();
  EXPECT_EQ(windows(), 0);
}

}  // namespace
}  // namespace shell
