#pragma once

#include <optional>
#include <string>

#include "story/full_id.h"

// The chat that the story delivers next, after a delay. There is one slot, and it is saved.
namespace story {

inline constexpr double kPendingChatDelay = 4;

struct PendingChat {
  std::string tab_name;
  FullId message_id;

  friend bool operator==(const PendingChat&, const PendingChat&) = default;
};

void pending_chat_init();
const std::optional<PendingChat>& new_pending_chat();

// The delay is in seconds. A chat that this one displaces is delivered at once.
void chat_set_pending_chat(const std::string& tab_name, FullId message_id, double delay = kPendingChatDelay);
// Empties the slot if it holds this very chat.
void pending_chat_delivered(const PendingChat& chat);

// Counts from when the delivery is next armed.
double new_pending_chat_delay();
void new_pending_chat_delay_set(double seconds);

}  // namespace story
