#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "app/boot.h"
#include "drive/monkey/hands.h"
#include "drive/monkey/monkey.h"
#include "drive/monkey/watch.h"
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

}  // namespace
}  // namespace drive
