/*
 * Plays the whole story with a bot while, on request, killing the game and filling the disk at
 * fixed intervals. The bot plays in stretches that end at the credits, a kill or a disk switch,
 * whichever comes first. Bot, options and disk outlive each launch, so a new session goes on with
 * the same disk state and the clock of the one before.
 */
#include "drive/story/story.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <ostream>

#include "app/boot.h"
#include "core/json_files.h"
#include "drive/keepsakes.h"
#include "drive/story/story_bot.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "support/failing_disk.h"

namespace drive {
namespace {

constexpr long kNever = std::numeric_limits<long>::max();
// Longer than the store waits before it tries a failed write again.
constexpr int kFramesToCatchUp = 11 * 60;

// Compares parsed JSON, so layout does not matter; a file that gives no text counts as an empty
// object.
void expect_saved(support::Session& game) {
  game.wait(kFramesToCatchUp);
  for (const std::string_view file : core::kValueFiles) {
    const runtime::Json held = core::file_read_object(file);
    const auto text = platform::files().read(file);
    const auto stored = runtime::json_parse(text.value_or("{}"));
    if (stored == held) continue;
    throw runtime::Error(fmt::format("once the disk had room, {} did not hold what the game holds: {} on disk, {} held",
                                     file, text.value_or("nothing"), runtime::json_text(held)));
  }
}

}  // namespace

void play_story(support::SessionOptions options, const StoryRequest& request, std::ostream& out) {
  support::FullDisk disk;
  if (request.full_disk_every) options.disk = &disk;
  disk.is_full = request.full_disk_every.has_value();
  const long kill_every = request.kill_every.value_or(kNever);
  const long switch_every = request.full_disk_every.value_or(kNever);
  // Counted over all launches.
  long next_switch = switch_every;

  auto game = std::make_unique<support::Session>(options, app::boot_game);
  StoryBot bot(*game, request.answers, static_cast<std::uint32_t>(options.seed.value_or(1)));
  // play() takes a frame of this launch, while next_switch counts over all: with 1000 frames in
  // earlier launches and a switch due at 1500, this launch stops at its frame 500.
  while (!bot.play(std::min(kill_every, next_switch - bot.frames() + game->frames_run()))) {
    if (bot.frames() >= next_switch) {
      disk.is_full = !disk.is_full;
      // Stays at kNever where the sum would overflow.
      next_switch = switch_every > kNever - next_switch ? kNever : next_switch + switch_every;
      continue;
    }
    // Keepsakes, frame count and clock are taken while the old session still exists. The bot
    // points to that session, so relaunched() must come before its next use.
    const std::optional<Keepsakes> before = keepsakes();
    const long frames = game->frames_run();
    options.now = game->server_now();
    game.reset();
    game = std::make_unique<support::Session>(options, app::boot_game);
    bot.relaunched(*game, frames);
    if (before) expect_kept(*before, *game, bot.frames());
  }
  out << "credits reached after " << bot.frames() << " frames" << std::endl;
  if (!request.full_disk_every) return;
  disk.is_full = false;
  expect_saved(*game);
}

}  // namespace drive
