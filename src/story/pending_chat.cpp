/*
 * Holds the one chat waiting for delivery, in memory and in the save. chat_set_pending_chat fills
 * the slot, and pending_chat_delivered empties it after the delivery.
 */
#include "story/pending_chat.h"

#include "runtime/world.h"
#include "story/ports.h"
#include "story/saved_pairs.h"

namespace story {

namespace {

constexpr std::string_view kSaveKey = "pending_chat";

struct Slot {
  std::optional<PendingChat> chat;
  double delay = kPendingChatDelay;
};

Slot& slot() { return runtime::state<Slot>(); }

}  // namespace

void pending_chat_init() {
  slot() = {};
  // The delay is not part of the save, so a loaded chat waits the default 4 seconds.
  if (const auto saved = load_tab_and_id({kSaveKey})) slot().chat = PendingChat{saved->first, saved->second};
}

const std::optional<PendingChat>& new_pending_chat() { return slot().chat; }

void chat_set_pending_chat(const std::string& tab_name, FullId message_id, double delay) {
  const PendingChat chat{tab_name, message_id};
  // A delivery into the open chat can run on and schedule yet another chat.
  while (slot().chat && slot().chat != chat) {
    // A copy, because the delivery may refill the slot while these values are still needed.
    const PendingChat displaced = *slot().chat;
    ports().deliver_chat(displaced.tab_name, displaced.message_id);
    pending_chat_delivered(displaced);
  }
  slot() = {chat, delay};
  save_tab_and_id({kSaveKey}, TabAndId(chat.tab_name, chat.message_id));
}

void pending_chat_delivered(const PendingChat& chat) {
  // If the delivery has already scheduled another chat, that one must stay in the slot.
  if (slot().chat != chat) return;
  slot() = {};
  save_tab_and_id({kSaveKey}, std::nullopt);
}

double new_pending_chat_delay() { return slot().delay; }

void new_pending_chat_delay_set(double seconds) { slot().delay = seconds; }

}  // namespace story
