#include "platform/files.h"

#include <cerrno>
#include <filesystem>

#include "support/test_game.h"

namespace platform {
namespace {

// Takes three bytes at a time, and is full at one step of the caller's choice.
class FailingDisk : public Disk {
 public:
  int steps_until_failure = -1;

  int create(const std::string& path) override { return fails() ? -1 : Disk::create(path); }
  long write(int file, std::string_view bytes) override { return fails() ? -1 : Disk::write(file, bytes.substr(0, 3)); }
  bool sync(int file) override { return !fails() && Disk::sync(file); }
  bool close(int file) override { return Disk::close(file) && !fails(); }
  bool rename(const std::string& from, const std::string& to) override { return !fails() && Disk::rename(from, to); }

 private:
  bool fails() {
    errno = ENOSPC;
    return steps_until_failure-- == 0;
  }
};

using FilesTest = support::TestGame;

TEST_F(FilesTest, AFailureAtAnyStepLeavesTheOldFileWholeAndIsReported) {
  FailingDisk disk;
  Files saves(save_folder.path(), disk);
  write_save("player", "old");
  // Create, three writes, sync, close, rename.
  for (int step = 0; step < 7; ++step) {
    disk.steps_until_failure = step;
    EXPECT_FALSE(saves.write("player", "new text")) << step;
    EXPECT_EQ(read_save("player"), "old") << step;
    EXPECT_FALSE(saves.exists("player.tmp")) << step;
  }
  EXPECT_TRUE(game->has_output("player: could not save: No space left on device"));
  disk.steps_until_failure = 7;
  EXPECT_TRUE(saves.write("player", "new text"));
  EXPECT_EQ(read_save("player"), "new text");
}

TEST_F(FilesTest, MakesFoldersAppendsAndRemoves) {
  EXPECT_TRUE(files().append("device/log", "a"));
  EXPECT_TRUE(files().append("device/log", "b"));
  EXPECT_EQ(files().read("device/log"), "ab");
  EXPECT_FALSE(files().remove("device"));
  EXPECT_TRUE(files().remove("device/log"));
  EXPECT_TRUE(files().remove("device/log"));
}

}  // namespace
}  // namespace platform
