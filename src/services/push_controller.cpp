/*
 * Keeps the queue of pushes fresh and acts on the pushes that the player opens. The first
 * controller arms its alarm again after each refresh, which makes the refresh a loop. The second
 * only stores the data in its event handler, and a later step passes it to open_push once the game
 * is ready. A dialog push must name a slot above the last opened one, while the gift is held to
 * one time by a flag.
 */
#include "services/push_controller.h"

#include <charconv>

#include "core/debug.h"
#include "core/game_phase.h"
#include "core/strings.h"
#include "localisation/interface_text.h"
#include "runtime/input.h"
#include "services/game_ready.h"
#include "services/notification_state.h"
#include "services/notifications.h"
#include "services/ports.h"
#include "shell/menu.h"
#include "shell/pop_up.h"
#include "story/gates.h"
#include "story/message_text.h"
#include "story/pending_chat.h"

namespace services {
namespace {

using localisation::language_interface_get_string;

constexpr double kRefreshSeconds = 300;
constexpr double kDoubleTapSeconds = 0.3;
constexpr double kInLevelDeliverySeconds = 0.1;
constexpr double kAwaitedDeliverySeconds = 0.5;

// What remains without kDialogData must be a number to its last character: "12" gives 12, "12x"
// gives kNoSlot. An empty rest or a number too large for an int leaves slot untouched, so these
// give kNoSlot too.
int slot_of(const std::string& data) {
  const std::string digits = core::string_replace_all(data, kDialogData, "");
  const char* end = digits.data() + digits.size();
  int slot = kNoSlot;
  return std::from_chars(digits.data(), end, slot).ptr == end ? slot : kNoSlot;
}

// A refusal leaves the request in place, so that the push comes again.
void notification_dialogs_start(int slot) {
  // Slots only go upwards. With 4 opened last, 1 to 4 are refused and 5 goes on.
  if (slot <= kLastOpenedSlot.get()) return core::log(kPushTag, "the dialog was already given", slot);
  const story::PlotNode* message = notification_dialog_message(slot);
  if (!message) return;
  if (!story::plot_blocker_is_exists()) return core::log(kPushTag, "the story does not wait at a gate", slot);

  kLastOpenedSlot.set(slot);
  kRequestedSlot.set(kNoSlot);
  const story::FullId first_part = story::message_get_first_sub_id(*message);
  // A level is not interrupted: the message is left pending there. Elsewhere the chats are opened
  // first and the message is delivered into them at once.
  if (core::is_in_mini_game()) {
    story::chat_set_pending_chat(message->tab_name, first_part, kInLevelDeliverySeconds);
  } else {
    shell::menu_go_to(shell::Menu::chats);
    ports().deliver_and_open_chat(message->tab_name, first_part);
  }
  notification_queue_refresh();
}

void give_gift() {
  if (kIsGiftTaken.get()) return core::log(kPushTag, "the gift was already given");
  // Set before the pop-up appears, so that a second gift push finds the gift taken. The coins come
  // only with the OK choice, so the back key must not close the pop-up unpaid.
  kIsGiftTaken.set(true);
  shell::ui_show_pop_up(
      {.header = language_interface_get_string("%push_notification_give_coins_pop_up_caption%"),
       .body = language_interface_get_string("%push_notification_give_coins_pop_up_body%", kGiftCoins),
       .choices = shell::ok_choice([] { ports().game_reward_n_coins(kGiftCoins); }),
       .ignores_back_key = true});
}

void open_push(const std::string& data) {
  // Searched for inside the data, since a slot number comes with it. The other kinds must match as
  // a whole.
  if (data.find(kDialogData) != std::string::npos) return notification_dialogs_start(slot_of(data));
  if (data == kGiftData) return give_gift();
  if (data == kNewMessageData) return story::new_pending_chat_delay_set(kAwaitedDeliverySeconds);
  if (data != kLivesData) core::log(kPushTag, "not handled", data);
}

}  // namespace

void o_push_notification_controller::refresh() {
  notification_queue_refresh();
  refresh_alarm_.arm_seconds(kRefreshSeconds);
}

void o_push_notification_controller::on_step() {
  if (!core::debug_is_debug_mode() || !runtime::pointer().is_tapped) return;
  if (double_tap_alarm_.is_running()) {
    double_tap_alarm_.cancel();
    // The second tap within 0.3 seconds refreshes the queue. The alarm is cancelled first, so a
    // third tap begins a new pair.
    notification_queue_refresh();
  } else {
    double_tap_alarm_.arm_seconds(kDoubleTapSeconds);
  }
}

void o_opened_push_controller::on_event(const platform::PushOpened& push) {
  core::log(kPushTag, "opened", push.data);
  if (!push.error.empty()) return core::log("PUSH ERROR!", push.error);
  held_data_.push_back(push.data);
}

void o_opened_push_controller::on_step() {
  if (held_data_.empty() || !is_game_ready()) return;
  // The list is emptied before the first push is handled. One that arrives meanwhile goes into the
  // new list and waits for the next step, without disturbing this loop.
  for (const std::string& data : std::exchange(held_data_, {})) open_push(data);
}

}  // namespace services
