/*
 * Holds the pending wait in memory and mirrors it in the main save under two keys, one for the
 * times and one for the node. `message_timer_init` fills the memory from the save; after that the
 * readers use the memory alone.
 */
#include "story/wait.h"

#include "core/trusted_time.h"
#include "runtime/world.h"
#include "story/saved_pairs.h"

namespace story {

namespace {

constexpr std::string_view kTimerKey = "message_timer";
constexpr std::string_view kNodeKey = "message_timer_pending_message";

struct Wait {
  std::optional<MessageTimer> timer;
};

std::optional<MessageTimer>& own() { return runtime::state<Wait>().timer; }

}  // namespace

bool MessageTimer::is_due() const { return core::time_correct_get() >= due; }

void message_timer_init() {
  own().reset();
  const std::optional<NumberPair> timer = load_numbers({kTimerKey});
  const std::optional<NodeAddress> node = load_address({kNodeKey});
  // Half a record counts as no wait, so a timer never lacks its node.
  if (timer && node) own() = MessageTimer{timer->first, {timer->second}, *node};
}

const std::optional<MessageTimer>& message_timer() { return own(); }

const MessageTimer* message_timer_of_tab(std::string_view tab_name) {
  const std::optional<MessageTimer>& timer = own();
  // Points into the shared state, so it must not be kept across `message_timer_set` or
  // `message_timer_init`.
  return timer && timer->pending_message.tab_name == tab_name ? &*timer : nullptr;
}

void message_timer_set(std::optional<MessageTimer> timer) {
  save_numbers({kTimerKey}, timer ? std::optional(NumberPair(timer->seconds, timer->due.days)) : std::nullopt);
  save_address({kNodeKey}, timer ? std::optional(timer->pending_message) : std::nullopt);
  // Comes last because it moves from `timer`, which both saves still read.
  own() = std::move(timer);
}

void speed_up_message_timer() {
  if (std::optional<MessageTimer>& timer = own()) timer->due = {};
}

}  // namespace story
