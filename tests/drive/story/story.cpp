#include "drive/story/story.h"

#include <limits>
#include <memory>
#include <ostream>

#include "app/boot.h"
#include "drive/keepsakes.h"
#include "drive/story/story_bot.h"

namespace drive {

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
