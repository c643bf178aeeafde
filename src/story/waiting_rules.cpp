#include "core/debug.h"
#include "core/trusted_time.h"
#include "localisation/date_strings.h"
#include "shell/tutorial.h"
#include "story/gates.h"
#include "story/interpreter.h"
#include "story/node_rules.h"
#include "story/pending_chat.h"
#include "story/ports.h"
#include "story/required_call.h"
#include "story/wait.h"

// The nodes at which the story stands until something happens. Each is run again and again, and clears its record
// before it moves on: the chain may well reach the next one of its kind.
namespace story {

namespace {

constexpr double kOpenedGateDelay = 0.1;

void start_wait(const PlotNode& node) {
  if (!core::time_is_correct()) {
    // Due as soon as the clock is trusted: a wait that cannot be measured is not imposed.
    message_timer_set(MessageTimer{.pending_message = node.address()});
    return;
  }
  const double seconds = node.time_delay_value;
  const MessageTimer timer{seconds, core::time_correct_get().plus_seconds(seconds), node.address()};
  message_timer_set(timer);
  if (timer.is_long()) ports().request_wait_push(seconds);
}

void require_call(const PlotNode& node) {
  // Only a message can be delivered as a chat. For anything else the call node itself runs again.
  const PlotNode* next = node.next_node();
  const PlotNode& topic = next && next->is_message() ? *next : node;
  required_call_set({RequiredCall::State::to_dial, node.call_number, topic.address()});
  shell::tutorial_start(shell::Tutorial::call_player);
}

}  // namespace

void run_stars_gate(const PlotNode& node) {
  if (gates().collected_stars_goal == 0) plot_blocker_collected_stars_goal_set(node.stars_count);
  if (!gates().pending_plot_blocker_stars) plot_blocker_stars_set(node.address());
  if (gates().missing_stars() > 0) return;

  plot_blocker_collected_stars_set(-gates().missing_stars());
  plot_blocker_collected_stars_goal_set(0);
  plot_blocker_stars_set(std::nullopt);
  core::log("PLOT UNLOCKED");
  dialog_move_plot(node);
  save_open_chat();
}

void run_list_gate(const PlotNode& node) {
  if (!game_level_list_is_complete()) {
    if (!plot_blocker_list_complete_is_exists()) plot_blocker_list_complete_set(node.address());
    return;
  }
  plot_blocker_list_complete_set(std::nullopt);
  dialog_move_plot(node);
  save_open_chat();
}

void run_wait(const PlotNode& node) {
  release_pump(node.tab_name);
  const std::optional<MessageTimer>& timer = message_timer();
  if (!timer) {
    start_wait(node);
  } else if (core::time_is_correct() && timer->is_due()) {
    message_timer_set(std::nullopt);
    ports().cancel_wait_push();
    dialog_move_plot(node);
  } else {
    log_time_left();
  }
}

void log_time_left() {
  const std::optional<MessageTimer>& timer = message_timer();
  if (timer && core::debug_is_debug_mode()) core::log("Время еще не пришло", localisation::countdown_mm_ss(timer->due));
}

void run_required_call(const PlotNode& node) {
  core::log("CALL PLAYER", node.call_number);
  if (required_call().state == RequiredCall::State::none) {
    require_call(node);
  } else if (required_call().state == RequiredCall::State::done) {
    required_call_set({});
    dialog_move_plot(node);
  }
}

void dialog_move_plot(const PlotNode& opened) {
  release_pump(opened.tab_name);
  const PlotNode* next = opened.next_node();
  if (next && next->is_message() && !open_chat_of(opened.tab_name)) {
    chat_set_pending_chat(next->tab_name, message_get_first_sub_id(*next), kOpenedGateDelay);
    return;
  }
  save_position(opened);
  run_next(next);
}

}  // namespace story
