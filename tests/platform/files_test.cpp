/*
 * Checks that writing a save replaces the file whole or not at all. A write goes to a .tmp name
 * first and is then renamed over the old file; the tests disturb it with a disk that fails at a
 * chosen step, a real size limit, and links placed at either name. The last tests cover appending,
 * removing and the setting aside of damaged device files.
 */
#include "platform/files.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/platform.h"
#include "runtime/data_folders.h"
#include "runtime/json.h"
#include "support/failing_disk.h"
#include "support/test_game.h"

namespace platform {
namespace {

using FilesTest = support::TestGame;

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldFileWholeAndIsReported) {
  support::FailingDisk disk;
  Files saves(save_folder.path(), disk);
  write_save("player", "old");
  // Create, three writes, sync, close, rename.
  for (int step = 0; step < 7; ++step) {
    // The number is how many steps succeed first: 0 fails the create, 3 the third write, 6 the
    // rename, and 7 lets the whole write through.
    disk.steps_until_failure = step;
    EXPECT_EQ(saves.write("player", "new text").error, ENOSPC) << step;
    EXPECT_EQ(read_save("player"), "old") << step;
    EXPECT_FALSE(saves.exists("player.tmp")) << step;
  }
  EXPECT_TRUE(game->has_output("player: could not save: No space left on device"));
  disk.steps_until_failure = 7;
  EXPECT_TRUE(saves.write("player", "new text"));
  EXPECT_EQ(read_save("player"), "new text");
}

// A real write that runs out of room part way: the process may not make files larger than a few bytes.
TEST_F(FilesTest, AFullDiskLeavesTheOldFileWhole) {
  constexpr rlim_t kRoom = 5;
  write_save("player", "old");
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Passing the size limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write fails with EFBIG instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit cramped = before;
  // Lowering only the soft limit allows the process to raise it again afterwards.
  cramped.rlim_cur = kRoom;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cramped), 0);
  const WriteResult written = files().write("player", "a text longer than the room");
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(written.error, EFBIG);
  EXPECT_EQ(read_save("player"), "old");
  EXPECT_FALSE(files().exists("player.tmp"));
  EXPECT_TRUE(game->has_output("player: could not save: File too large"));
}

// Whatever stands at the temporary name, or is the file itself, the bytes go into the save folder and nowhere else.
TEST_F(FilesTest, ALinkInTheSaveFolderRedirectsNoWrite) {
  namespace fs = std::filesystem;
  const support::TempFolder outside;
  const struct {
    std::string_view file;
    std::string_view link;
    bool is_target_there;
  } cases[] = {
      {"settings", "settings.tmp", true},
      {"settings", "settings.tmp", false},
      {"settings", "settings", true},
      {"device/pushes.json", "device/pushes.json.tmp", true},
  };
  const std::string target = outside.path("target");
  for (const auto& [file, link, is_target_there] : cases) {
    fs::remove_all(save_folder.path("device"));
    fs::remove(save_folder.path(file));
    // Without a target the link dangles, and a write that followed it would create the file
    // outside.
    if (is_target_there) outside.write("target", "outside");
    fs::create_directories(fs::path(save_folder.path(link)).parent_path());
    fs::create_symlink(target, save_folder.path(link));
    // The simulated phone's files take the same way.
    const runtime::Json object = {{"n", 1}};
    EXPECT_TRUE(file.starts_with("device/") ? current().phone.keep(file, object)
                                            : static_cast<bool>(files().write(file, runtime::json_text(object))))
        << link;
    EXPECT_EQ(runtime::read_file(target), is_target_there ? std::optional<std::string>("outside") : std::nullopt)
        << link;
    EXPECT_EQ(read_save(file), R"({"n":1})") << link;
    EXPECT_FALSE(fs::is_symlink(save_folder.path(file))) << link;
    // symlink_status looks at the link itself; a plain exists on the path would follow a dangling
    // link and report it as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(save_folder.path(std::string(file) + ".tmp")))) << link;
    fs::remove(target);
  }

  // A temporary file left over from an earlier write must not block a new one.
  write_save("player.tmp", "stale");
  EXPECT_TRUE(files().write("player", "new"));
  EXPECT_EQ(read_save("player"), "new");
  EXPECT_FALSE(files().exists("player.tmp"));
}

TEST_F(FilesTest, MakesFoldersAppendsAndRemoves) {
  EXPECT_TRUE(files().append("device/log", "a"));
  EXPECT_TRUE(files().append("device/log", "b"));
  EXPECT_EQ(files().read("device/log"), "ab");
  // The folder still holds the log, so it stays. Removing a file that is already gone, as below,
  // counts as success.
  EXPECT_FALSE(files().remove("device"));
  EXPECT_TRUE(files().remove("device/log"));
  EXPECT_TRUE(files().remove("device/log"));
}

TEST_F(FilesTest, ASecondDamagedDeviceFileKeepsTheFirstCopy) {
  // The first text is valid JSON but no object, and the others do not parse. Each load gives an
  // empty object and moves the file to the next free .bad name, so no earlier copy is overwritten.
  for (const char* damaged : {"[1]", "{\"queue\"", "x"}) {
    write_save("device/pushes.json", damaged);
    EXPECT_EQ(current().phone.load("device/pushes.json"), runtime::Json::object());
  }
  EXPECT_EQ(read_save("device/pushes.json.bad"), "[1]");
  EXPECT_EQ(read_save("device/pushes.json.bad.2"), "{\"queue\"");
  EXPECT_EQ(read_save("device/pushes.json.bad.3"), "x");
  EXPECT_TRUE(game->has_output("set aside as device/pushes.json.bad.3"));
}

}  // namespace
}  // namespace platform
