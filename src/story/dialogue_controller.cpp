/*
 * Drives the story from frame to frame: it loads the saved state on creation, runs the pump in
 * each step, and uses alarms to deliver pending chats and to retest gates, calls and waits. Nodes
 * held up at a gate are recorded by address, and a retest runs them again. A finished required
 * call leads either straight to another call or to a pending chat, which the delivery alarm hands
 * to the ports. The status function gathers the same state for the shell.
 */
#include "story/dialogue_controller.h"

#include <cmath>

#include "core/debug.h"
#include "core/sounds.h"
#include "core/trusted_time.h"
#include "core/vibration.h"
#include "runtime/diagnostics.h"
#include "runtime/input.h"
#include "shell/tutorial.h"
#include "story/contact_request.h"
#include "story/gates.h"
#include "story/interpreter.h"
#include "story/node_rules.h"
#include "story/pending_chat.h"
#include "story/photos.h"
#include "story/plot_database.h"
#include "story/plot_keys.h"
#include "story/ports.h"
#include "story/pump.h"
#include "story/reputation.h"
#include "story/required_call.h"
#include "story/wait.h"

namespace story {

using namespace runtime;

namespace {

// Seconds.
constexpr double kRetestPeriod = 2;
constexpr double kWaitTestPeriod = 1;
constexpr double kPhotoCleanUpPeriod = 30;
constexpr double kChatAfterCallDelay = 1;
// Two fingers that turn less than this many degrees only pinch.
constexpr double kLeastRotation = 5;

// Takes a copy, since the node may clear the record that names it.
void run_recorded(std::optional<NodeAddress> address) {
  if (address) run_next(message_get_by_id(*address));
}

void go_on_after_required_call() {
  const std::optional<NodeAddress>& address = required_call().next_topic;
  const PlotNode* topic = address ? message_get_by_id(*address) : nullptr;
  // Another call is processed at once. Any other topic becomes a pending chat, and the call is
  // marked as delivering until the delivery alarm fires. Without a topic the record is simply
  // cleared.
  if (topic && topic->type == NodeType::call_player) {
    dialog_process_message(*topic);
  } else if (topic) {
    release_pump(topic->tab_name);
    chat_set_pending_chat(topic->tab_name, message_get_first_sub_id(*topic), kChatAfterCallDelay);
    required_call_set({.state = RequiredCall::State::delivering});
  } else {
    required_call_set({});
  }
}

}  // namespace

void o_dialogue_controller::on_create() {
  // A faulty story stops the start here, before anything is saved.
  core::log("DB initiate begin");
  plot_database();
  core::log("DB initiate end");

  reputation_init();
  plot_keys_init();
  pending_chat_init();
  message_timer_init();
  gates_init();
  required_call_init();
  contact_request_init();
  retest_soon();
  photo_alarm_.arm(1);
}

void o_dialogue_controller::on_step() {
  pump_step();
  // Arming only a stopped alarm lets the delay run out; arming it in each frame would keep
  // starting it over.
  if (new_pending_chat() && !delivery_alarm_.is_running()) {
    debug_output("НОВЫЙ ОТЛОЖЕННЫЙ ЧАТ");
    delivery_alarm_.arm_seconds(new_pending_chat_delay());
  }
  if (message_timer() && !wait_alarm_.is_running()) wait_alarm_.arm_seconds(kWaitTestPeriod);
  if (is_key_pressed(letter_key('D'))) core::debug_set_debug_mode(!core::debug_is_debug_mode());
  core::sound_delay_controller();
}

void o_dialogue_controller::on_pinch_end(const Pinch& pinch) {
  // The remainder folds the angle into -180 to 180, so a turn of 358 degrees counts as -2 and is
  // ignored.
  if (!core::debug_is_debug_mode() || std::abs(std::remainder(pinch.angle, 360)) < kLeastRotation) return;
  core::debug_set_debug_mode(false);
  core::vibration_long();
}

void o_dialogue_controller::deliver_pending_chat() {
  if (shell::tutorial_is_active(shell::Tutorial::open_info)) {
    // The chat stays pending and on_step arms the delivery alarm again, so delivery is put off
    // rather than lost.
    retest_soon();
    // A copy, since delivering may replace the pending slot that the result refers to.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  } else if (const std::optional<PendingChat> chat = new_pending_chat()) {
    ports().deliver_chat(chat->tab_name, chat->message_id);
    pending_chat_delivered(*chat);
  }
  if (required_call().state == RequiredCall::State::delivering) required_call_set({});
}

void o_dialogue_controller::retest() {
  if (plot_blocker_stars_is_exists()) run_recorded(gates().pending_plot_blocker_stars);
  run_recorded(gates().pending_plot_blocker_list_complete);
  if (required_call().state == RequiredCall::State::done) go_on_after_required_call();
  contact_request_check();
  // Rearms itself, so the test goes on for as long as the controller lives; retest_soon only
  // brings the next one forward.
  retest_alarm_.arm_seconds(kRetestPeriod);
}

void o_dialogue_controller::free_photos() {
  photo_clean_memory();
  photo_alarm_.arm_seconds(kPhotoCleanUpPeriod);
}

void o_dialogue_controller::retest_wait() {
  const std::optional<MessageTimer>& timer = message_timer();
  if (!timer || !core::time_is_correct()) return;
  if (!timer->is_due()) {
    log_time_left();
  } else if (open_chat_of(timer->pending_message.tab_name)) {
    run_recorded(timer->pending_message);
  } else {
    // With the chat closed the timer is kept, and a later test runs the message once the chat is
    // open.
    ports().refresh_chat_row(timer->pending_message.tab_name);
  }
}

shell::StoryStatus story_status() {
  shell::StoryStatus status{.is_group_gate_waiting = plot_blocker_list_complete_is_exists(),
                            .is_contact_wanted = add_character_active_encounter() != nullptr,
                            .number_to_call = required_call().number};
  if (const std::optional<MessageTimer>& timer = message_timer()) status.wait = {timer->seconds, timer->due};
  // Stars are counted only while that gate stands; otherwise the field keeps its default.
  if (plot_blocker_stars_is_exists()) status.stars_needed = gates().missing_stars();
  return status;
}

}  // namespace story
