#pragma once

#include <iosfwd>
#include <optional>

#include "support/session.h"

namespace drive {

// Which of two offered answers the player takes. A locked answer is passed over for its sibling.
enum class AnswerChoice { first, last, random };

struct StoryRequest {
  AnswerChoice answers = AnswerChoice::first;
  // The game is killed each time it has run this many frames, and started again on the same save.
  std::optional<long> kill_every;
};

// Plays from a first launch to the credits, puzzles included, as a player would, and prints
// "credits reached after N frames". Throws a runtime::Error that says where the story got stuck, or which star or
// coin a restart lost.
void play_story(support::SessionOptions options, const StoryRequest& request, std::ostream& out);

}  // namespace drive
