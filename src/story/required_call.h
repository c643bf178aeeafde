#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "story/full_id.h"

// The number that the story wants the player to dial.
namespace story {

struct RequiredCall {
  enum class State {
    none,
    to_dial,
    done,        // dialled; the story has not moved on yet
    delivering,  // the topic after the call is the pending chat
  };

  State state = State::none;
  // Only while it is to be dialled.
  std::string number;
  // What runs once the call is made.
  std::optional<NodeAddress> next_topic;
};

void required_call_init();
const RequiredCall& required_call();
// Saves it.
void required_call_set(RequiredCall call);

// The text is all digits and the very number that is wanted.
bool is_required_call(std::string_view dialed_number);
// For the call screen when it closes; any other number changes nothing.
void required_call_made(std::string_view dialed_number);

}  // namespace story
