/*
 * Rings for a story call and passes on the player's choice. Nothing is drawn or taken as input
 * until the delay alarm runs out; then the screen fades in and the ringtone loops. Declining goes
 * through hang_up() and the closing fade before the story hears of it, while accepting replaces
 * this object with the running-call screen.
 */
#include "messenger/calls/incoming_call.h"

#include "core/debug.h"
#include "core/vibration.h"
#include "messenger/calls/outgoing_call.h"
#include "runtime/world.h"
#include "story/interpreter.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr Sound kRingtone{"snd_phone_ringtone"};
constexpr int kVibrationMilliseconds = 1630;
// The length of the ringtone's loop.
constexpr double kVibrationPeriod = 3.88;
constexpr Color kAcceptColor = color_hex(0x2FBF55);

}  // namespace

void o_ui_incoming_call::on_create() {
  ring_delay_.arm(call_.delay_frames);
  core::log("new call", call_.delay_frames);
}

void o_ui_incoming_call::start_ringing() {
  fade_in();
  play(kRingtone, Playback::loop);
  vibration_.arm(1);
}

void o_ui_incoming_call::vibrate() {
  if (is_ended()) return;
  core::vibration_custom(kVibrationMilliseconds);
  // Each pulse arms the next, 1.63 seconds on and 2.25 off, until a pulse finds the call ended.
  vibration_.arm_seconds(kVibrationPeriod);
}

void o_ui_incoming_call::on_step() {
  if (ring_delay_.is_running()) return;
  decline_.step();
  accept_.step();
  if (decline_.take_input()) hang_up();
  // After hang_up() the accept key still lights up but can no longer answer.
  if (accept_.take_input() && !is_ended()) return accept();
  step_fade();
}

void o_ui_incoming_call::accept() {
  destroy();
  // The story gets no result here; the new screen reports the call as answered when it closes.
  create<o_ui_outcoming_call>(kDepth, call_);
}

void o_ui_incoming_call::on_closed() { story::dialog_finish_call(*call_.node, story::CallEnd::declined); }

void o_ui_incoming_call::on_draw() {
  if (ring_delay_.is_running()) return;
  draw_backdrop();
  draw_caller();
  decline_.draw_filled(kHangUpColor, alpha);
  decline_.draw_label("Decline", alpha);
  accept_.draw_filled(kAcceptColor, alpha);
  accept_.draw_label("Accept", alpha);
}

o_ui_incoming_call& calls_new_incoming_call(const story::IncomingCall& call) {
  return create<o_ui_incoming_call>(o_ui_incoming_call::kDepth, call);
}

}  // namespace messenger
