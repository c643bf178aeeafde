#include "drive/story/story.h"

#include <ostream>

#include "app/boot.h"
#include "drive/story/story_bot.h"

namespace drive {

void play_story(const support::SessionOptions& options, AnswerChoice answers, std::ostream& out) {
  support::Session game(options, app::boot_game);
  StoryBot(game, answers, static_cast<std::uint32_t>(options.seed.value_or(1))).play();
  out << "credits reached after " << game.frames_run() << " frames" << std::endl;
}

}  // namespace drive
