#include "drive/story/story.h"

#include <fmt/core.h>

#include <memory>
#include <ostream>

#include "app/boot.h"
#include "core/wallet.h"
#include "drive/story/story_bot.h"
#include "economy/level_progress.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"
#include "story/dialogue_controller.h"

namespace drive {
using namespace runtime;
namespace {

// What a player has earned and must find again after a restart.
struct Keepsakes {
  std::array<economy::level_group_progress, economy::kGroupCount> stars{};
  int coins = 0;
};

// Nothing before the game behind the intro has started.
std::optional<Keepsakes> keepsakes() {
  if (!exists<story::o_dialogue_controller>()) return std::nullopt;
  return Keepsakes{economy::level_progress().map_of_progress, core::wallet().player_coins};
}

void expect_kept(const Keepsakes& before, support::Session& game, long frame) {
  if (!game.wait_until([] { return exists<story::o_dialogue_controller>(); })) {
    throw Error(fmt::format("the game killed after {} frames did not start again", frame));
  }
  const Keepsakes after = *keepsakes();
  for (int group = 0; group < economy::kGroupCount; ++group) {
    for (int index = 0; index < economy::kLevelsPerGroup; ++index) {
      const int had = before.stars.at(group).at(index);
      const int has = after.stars.at(group).at(index);
      if (has >= had) continue;
      throw Error(fmt::format("the game killed after {} frames lost a star of the level {}: {} stars, then {}", frame,
                              economy::level_slot{group, index}.number(), had, has));
    }
  }
  if (after.coins < before.coins) {
    throw Error(
        fmt::format("the game killed after {} frames lost coins: {}, then {}", frame, before.coins, after.coins));
  }
}

}  // namespace

void play_story(support::SessionOptions options, const StoryRequest& request, std::ostream& out) {
  auto game = std::make_unique<support::Session>(options, app::boot_game);
  StoryBot bot(*game, request.answers, static_cast<std::uint32_t>(options.seed.value_or(1)));
  while (!bot.play(request.kill_every.value_or(std::numeric_limits<long>::max()))) {
    const std::optional<Keepsakes> before = keepsakes();
    const long frames = game->frames_run();
    options.now = game->server_now();
    game.reset();
    game = std::make_unique<support::Session>(options, app::boot_game);
    bot.relaunched(*game, frames);
    if (before) expect_kept(*before, *game, bot.frames());
  }
  out << "credits reached after " << bot.frames() << " frames" << std::endl;
}

}  // namespace drive
