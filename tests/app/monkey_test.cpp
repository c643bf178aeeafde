/*
 * Runs the random player on new saves and checks both sides of it: that it gets through a sound
 * game on every kind of device, and that it reports the faults it exists to find. A fault is
 * planted through the boot function, which can write a file, create an object that misbehaves or
 * leave the game out altogether. The monkey prints to a stream when a run succeeds and throws a
 * runtime::Error when it does not.
 */
#include "drive/monkey/monkey.h"

#include <gmock/gmock.h>

#include <sstream>
#include <utility>

#include "app/boot.h"
#include "core/save_notices.h"
#include "core/wallet.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// What the monkey printed after its run on a new save.
std::string monkey_run(const MonkeyRequest& request, const support::Session::Boot& boot, platform::Device device = {}) {
  // A new folder and a fixed seed for each run keep the runs independent of each other and
  // repeatable.
  const support::TempFolder save;
  std::ostringstream out;
  run_monkey({{.save_dir = save.path(), .device = std::move(device), .seed = 3}}, request, out, boot);
  return out.str();
}

TEST(Monkey, PlaysTheGameOnEachDeviceAndKillsItOften) {
  for (const auto system : {platform::System::desktop, platform::System::android, platform::System::ios}) {
    // A run may go somewhat past the 3000 frames asked for, so the pattern takes any count from
    // 3000 to 3999.
    EXPECT_THAT(monkey_run({.frames = 3000, .frames_between_kills = 400}, app::boot_game, {.system = system}),
                testing::ContainsRegex("^monkey: 3[0-9]{3} frames"));
  }
}

// A disk that fills up and is cleared again, every few seconds of play.
class o_flaky_disk : public runtime::Object {
  // The first step already fails. Step 300 reports success and step 301 failure again, so each
  // period has a single step in which saving works.
  void on_step() override {
    constexpr int kPeriod = 300;
    if (++steps_ % kPeriod == 0) core::note_write_worked();
    if (steps_ % kPeriod == 1) core::note_write_failed(core::WriteTrouble::no_room);
  }
  int steps_ = 0;
};

TEST(Monkey, ClosesTheNoticeThatSavingFailed) {
  const std::string deeds = monkey_run({.frames = 3000, .frames_between_kills = 0, .prints_deeds = true}, [] {
    app::boot_game();
    runtime::create<o_flaky_disk>(0);
  });
  EXPECT_THAT(deeds, HasSubstr("closes the notice: Progress not saved"));
}

// A game that breaks after a while of play.
class o_time_bomb : public runtime::Object {
  void on_step() override {
    if (++steps_ == 1000) throw runtime::Error("the bomb went off");
  }
  int steps_ = 0;
};

// The monkey's own faults, each made by a boot that does something wrong.
TEST(Monkey, FailsOnACrashAStuckScreenABadSaveAndLostCoins) {
  // The order inside a boot matters: the damaged player file has to be there before boot_game
  // reads it. The lost coin needs a restart to show: every boot takes one away, so the first
  // leaves 29 of 30 and the next 28.
  const struct {
    MonkeyRequest request;
    support::Session::Boot boot;
    const char* failure;
  } cases[] = {
      {{.frames = 40'000, .frames_between_kills = 0}, [] {}, "the screen has not answered for 15"},
      {{.frames = 5000, .frames_between_kills = 0},
       [] {
         app::boot_game();
         runtime::create<o_time_bomb>(0);
       },
       "of it: the bomb went off\nthe last deeds:\n  "},
      {{.frames = 100}, [] { platform::files().write("note", "[30]"); }, "note: the save file is not one JSON object"},
      {{.frames = 3000},
       [] {
         platform::files().write("player", "{");
         app::boot_game();
       },
       "the game found a damaged save file"},
      {{.frames = 6000, .frames_between_kills = 1500},
       [] {
         app::boot_game();
         core::player_coins_change(-1);
       },
       "lost coins: 29, then 28"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { monkey_run(fault.request, fault.boot); },
                ThrowsMessage<runtime::Error>(HasSubstr(fault.failure)));
  }
}

}  // namespace
}  // namespace drive
