#pragma once

#include <cstdint>
#include <iosfwd>

#include "support/session.h"

namespace drive {

// Which of two offered answers the player takes. A locked answer is passed over for its sibling.
enum class AnswerChoice { first, last, random };

// Plays from a first launch to the credits, puzzles included, as a player would, and prints
// "credits reached after N frames". Throws a runtime::Error that says where the story got stuck.
void play_story(const support::SessionOptions& options, AnswerChoice answers, std::ostream& out);

}  // namespace drive
