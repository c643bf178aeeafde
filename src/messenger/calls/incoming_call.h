#pragma once

#include "messenger/calls/call_button.h"
#include "messenger/calls/call_screen.h"
#include "messenger/calls/keypad.h"

namespace messenger {

// A call of the story. It rings until the player answers or declines; the story goes on either way.
class o_ui_incoming_call : public CallOverlay {
 public:
  explicit o_ui_incoming_call(story::IncomingCall call) : CallOverlay(call.caption), call_(std::move(call)) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_closed() override;

  void start_ringing();
  void vibrate();
  void accept();

  story::IncomingCall call_;
  CallButton decline_{CallIcon::hang_up, call_grid_centre(Column::left, kHandsetRow)};
  CallButton accept_{CallIcon::call, call_grid_centre(Column::right, kHandsetRow)};
  runtime::Alarm ring_delay_{*this, [this] { start_ringing(); }};
  runtime::Alarm vibration_{*this, [this] { vibrate(); }};
};

o_ui_incoming_call& calls_new_incoming_call(const story::IncomingCall& call);

}  // namespace messenger
