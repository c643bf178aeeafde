/*
 * Rebuilds the queue of local pushes from saved values and the wallet. Story requests first write
 * their slot or wait to the notification file and then call for a refresh, which cancels all four
 * channels and schedules again whatever still applies. No push is therefore adjusted singly: to
 * change one, change the saved state and refresh.
 */
#include "services/notifications.h"

#include <algorithm>

#include "core/debug.h"
#include "core/trusted_time.h"
#include "core/wallet.h"
#include "localisation/interface_text.h"
#include "platform/device.h"
#include "platform/pushes.h"
#include "services/notification_state.h"
#include "services/push_controller.h"
#include "story/cast.h"
#include "story/message_text.h"
#include "story/plot_database.h"
#include "story/side_dialogs.h"

namespace services {
namespace {

using story::DialogSlot;
using story::kDialogSlots;

using localisation::language_interface_get_string;
using platform::Push;

constexpr const char* kCoinsChannel = "local_notification_coins";
constexpr const char* kDialogChannel = "local_notification_dialog";
constexpr const char* kLivesChannel = "local_notification_lives";
constexpr const char* kNewMessageChannel = "local_notification_new_message";

constexpr std::string_view kSender = "Michael";
constexpr std::array kReminderHours{24, 48};
constexpr int kLivesHours = 3;
constexpr int kGiftHours = 120;
constexpr int kDebugGiftSeconds = 60;

void schedule_in_hours(const Push& push, int hours) {
  platform::pushes().schedule(push, core::time_convert_hours_to_seconds(hours));
}

void schedule_reminders(const Push& push) {
  for (const int hours : kReminderHours) schedule_in_hours(push, hours);
}

// On iOS a message names its sender in the text as well.
Push signed_by_sender(Push push) {
  if (platform::device().system == platform::System::ios) push.text = push.title + ": " + push.text;
  return push;
}

// The result tells notification_lives_push whether the 24 and 48 hour reminders are already taken
// by a dialog.
bool notification_dialogs_push() {
  const int slot = kRequestedSlot.get();
  if (slot < 0) {
    core::log(kPushTag, "no dialog is requested");
    return false;
  }
  const story::PlotNode* message = notification_dialog_message(slot);
  if (!message) return false;
  schedule_reminders(signed_by_sender({.channel = kDialogChannel,
                                       .title = story::characters_get_name(message->actor_name),
                                       .text = story::message_get_sub_message(*message, 1).text,
                                       .data = std::string(kDialogData) + std::to_string(slot)}));
  return true;
}

// Full lives need no push. Otherwise one comes after 3 hours; without a dialog push the same text
// also returns after 24 and 48 hours, three in all. With one, the dialog has those two times to
// itself.
void notification_lives_push(bool has_dialog_push) {
  if (core::wallet().player_lives >= core::kMaxLives) return;
  const Push push{.channel = kLivesChannel,
                  .title = story::characters_get_name(kSender),
                  .text = language_interface_get_string("%push_notification_lives_restore%"),
                  .data = std::string(kLivesData)};
  schedule_in_hours(push, kLivesHours);
  if (!has_dialog_push) schedule_reminders(push);
}

void notification_coins_push() {
  if (kIsGiftTaken.get()) return;
  const Push push =
      signed_by_sender({.channel = kCoinsChannel,
                        .title = story::characters_get_name(kSender),
                        .text = language_interface_get_string("%push_notification_give_coins%", kGiftCoins),
                        .data = std::string(kGiftData)});
  schedule_in_hours(push, kGiftHours);
  // Comes on top of the 120 hour push, so that debug mode shows the gift after a minute.
  if (core::debug_is_debug_mode()) platform::pushes().schedule(push, kDebugGiftSeconds);
}

void notification_new_message_push() {
  const double seconds = kWaitSeconds.get();
  // Zero is both the fallback and what notification_new_message_cancel stores, so it stands for no
  // running wait.
  if (seconds <= 0) return;
  platform::pushes().schedule({.channel = kNewMessageChannel,
                               .title = "Quendrel",
                               .text = language_interface_get_string("%push_notification_new_message%"),
                               .data = std::string(kNewMessageData)},
                              seconds);
}

}  // namespace

const story::PlotNode* notification_dialog_message(int slot) {
  // The range is checked before the table is indexed, because the slot can come from a saved
  // value. std::ssize is signed, which keeps the comparison with an int free of a signed and
  // unsigned mix.
  const bool is_slot = slot >= 0 && slot < std::ssize(kDialogSlots);
  const story::PlotNode* message =
      is_slot ? story::message_get_by_id(kDialogSlots[slot].tab_name, kDialogSlots[slot].msg_id) : nullptr;
  if (!message) core::log(kPushTag, "ERROR: there is no dialog in slot", slot);
  return message;
}

// Without the controller a request still stays in the file, and the next refresh that finds the
// controller picks it up.
void notification_queue_refresh() {
  if (!runtime::exists<o_push_notification_controller>()) return;
  // Cleaning has to come first: afterwards it would cancel the pushes just scheduled, and without
  // it the earlier ones would remain beside them.
  notification_queue_clean();
  notification_lives_push(notification_dialogs_push());
  notification_coins_push();
  notification_new_message_push();
  core::log(kPushTag, "the queue was refreshed");
}

void notification_queue_clean() {
  for (const char* channel : {kCoinsChannel, kDialogChannel, kLivesChannel, kNewMessageChannel}) {
    platform::pushes().cancel(channel);
  }
  core::log(kPushTag, "the queue was cleaned");
}

// A slot is the row's index in kDialogSlots, and the saved request only moves forward. With 2
// saved, entering the topic of slot 1 or 2 returns false, while slot 3 is stored and scheduled.
// Before the first request the saved value is -1, so slot 0 passes too. The order of the table's
// rows thus decides which dialog replaces which.
bool notification_dialogs_encounter_request(std::string_view tab_name, int node_id) {
  const auto* row = std::ranges::find_if(kDialogSlots, [&](const DialogSlot& candidate) {
    return candidate.encounter_tab == tab_name && candidate.encounter_id == node_id;
  });
  const int slot = static_cast<int>(row - kDialogSlots.begin());
  if (row == kDialogSlots.end() || slot <= kRequestedSlot.get()) return false;
  core::log(kPushTag, "dialog requested", slot);
  // Must be saved before the refresh, which reads the slot back from the file.
  kRequestedSlot.set(slot);
  notification_queue_refresh();
  return true;
}

void notification_new_message_request(double seconds) {
  kWaitSeconds.set(seconds);
  notification_queue_refresh();
}

void notification_new_message_cancel() { notification_new_message_request(0); }

}  // namespace services
