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
  // The disk is full for this many frames from the start, then has room for as many, and so on.
  std::optional<long> full_disk_every;
};

// Plays from a first launch to the credits, puzzles included, as a player would, and prints
// "credits reached after N frames". Throws a runtime::Error that says where the story got stuck, or which star or
// coin a restart lost. After a run on a disk that was full at times, it gives the disk room and throws unless every
// value file on it then holds what the game holds.
void play_story(support::SessionOptions options, const StoryRequest& request, std::ostream& out);

}  // namespace drive
