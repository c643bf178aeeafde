#pragma once

#include <optional>
#include <string_view>

#include "runtime/datetime.h"
#include "story/full_id.h"

// The one real-time wait of the whole story.
namespace story {

// A longer wait is announced: by a push, a count-down and the chats going offline.
inline constexpr double kLongestSilentWait = 10;

struct MessageTimer {
  double seconds = 0;
  // On the corrected clock.
  runtime::Datetime due;
  // The node that waits.
  NodeAddress pending_message;

  bool is_long() const { return seconds > kLongestSilentWait; }
  bool is_due() const;
};

void message_timer_init();
const std::optional<MessageTimer>& message_timer();
// Null unless the wait belongs to this chat.
const MessageTimer* message_timer_of_tab(std::string_view tab_name);
// Saves it.
void message_timer_set(std::optional<MessageTimer> timer);

// Debug: makes the wait due, in memory only.
void speed_up_message_timer();

}  // namespace story
