#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/session.h"
#include "support/temp_folder.h"

namespace support {

// A fixture with an empty world on a virtual clock, a fresh save folder, and a fresh data folder that is looked
// in before the shipped one. A test fails when it draws or plays an asset that does not exist.
class TestGame : public testing::Test {
 protected:
  TestGame();
  ~TestGame() override;

  // Kills the game and starts a new world on the same folders, with the options as they are now.
  // The clock goes on from where it stood, unless the test has set another time in the options.
  void relaunch(Session::Boot boot = {});

  void write_data(std::string_view name, std::string_view bytes) const { data_folder.write(name, bytes); }
  void write_save(std::string_view name, std::string_view bytes) const { save_folder.write(name, bytes); }
  // Empty when the file is missing.
  std::string read_save(std::string_view name) const { return save_folder.read(name); }

  TempFolder save_folder;
  TempFolder data_folder;
  SessionOptions options;
  std::unique_ptr<Session> game;

 private:
  runtime::Datetime launched_at_;
};

}  // namespace support
