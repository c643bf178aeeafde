/*
 * Moves the open chat on by at most one action a frame: it counts down a delay, types the front
 * queued message, or runs the next node once the queue is empty. Answers are offered only when
 * none of these is left. Queue, node and delay share one state, while a pause runs on the dialogue
 * controller's gate.
 */
#include "story/pump.h"

#include <cmath>

#include "core/online.h"
#include "runtime/maths.h"
#include "runtime/utf8.h"
#include "runtime/world.h"
#include "shell/slide.h"
#include "story/dialogue_controller.h"
#include "story/interpreter.h"
#include "story/ports.h"

namespace story {

using namespace runtime;

namespace {

// Seconds.
constexpr double duration_between_player_messages = 2.1;
constexpr double time_for_initial_writing = 0.33;
constexpr double time_for_one_char_writing = 0.056;

constexpr double kFastTypingFrames = 15;
constexpr double kInstantPauseFrames = 5;

bool is_paused() {
  auto* controller = find<o_dialogue_controller>();
  return controller && controller->pump_gate().is_running();
}

// True when there is nothing left to do but wait for the player.
bool advance(Pump& state, OpenChat& chat) {
  if (state.message_delay > 0) {
    --state.message_delay;
  } else if (state.queue_of_messages.empty()) {
    if (!state.next_dialog_message) return true;
    dialog_process_message(*state.next_dialog_message);
  } else if (!is_paused()) {
    // The message leaves the queue before typing starts, so whatever the call reaches sees only
    // what is still to come.
    ChatMessage message = std::move(state.queue_of_messages.front());
    state.queue_of_messages.pop_front();
    chat.chat_message_typing(std::move(message));
  }
  return false;
}

}  // namespace

Pump& pump() { return state<Pump>(); }

void pump_step() {
  auto* chat = find<OpenChat>();
  if (!chat || chat->is_photo_showed() || shell::is_ui_transition_in_progress()) return;
  const bool may_run = chat->is_ready_for_message() && core::is_device_online();
  // While the chat is busy or the device offline, `advance` is skipped: delays stand still and no
  // answer can be picked.
  chat->set_wait_answer(may_run && advance(pump(), *chat));
}

// The pacing outlives the chat, and a running pause is untouched, since the controller's gate
// holds it.
void pump_clear() { pump() = {.pacing = pump().pacing}; }

void pump_pause(double seconds) {
  auto* controller = find<o_dialogue_controller>();
  if (!controller) return;
  controller->pump_gate().arm(pump().pacing == Pacing::instant ? kInstantPauseFrames : seconds * kFramesPerSecond);
}

bool pump_is_busy() { return pump().message_delay > 0 || !pump().queue_of_messages.empty() || is_paused(); }

double typing_frames(const ChatMessage& message) {
  if (message.kind == MessageKind::pause) return message.empty_typing_time;
  if (message.kind == MessageKind::group_notice) return 0;
  if (pump().pacing != Pacing::normal) return pump().pacing == Pacing::fast ? kFastTypingFrames : 1;
  // Ten characters take 0.33 s + 10 × 0.056 s, about 0.89 s.
  return time_for_initial_writing * kFramesPerSecond +
         std::round(utf8_length(message.text) * time_for_one_char_writing * kFramesPerSecond);
}

double answer_frames() {
  return pump().pacing == Pacing::normal ? duration_between_player_messages * kFramesPerSecond : 1;
}

}  // namespace story
