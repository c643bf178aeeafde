#pragma once

#include <optional>
#include <string>

#include "messenger/calls/call_button.h"
#include "messenger/calls/call_screen.h"
#include "messenger/calls/keypad.h"

namespace messenger {

// The screen of a running call. An answered call ends with its recording.
class o_ui_outcoming_call : public CallOverlay {
 public:
  // A dialled number. Only the one that the story asks for ever answers.
  explicit o_ui_outcoming_call(std::string number) : CallOverlay(std::move(number)) {}
  // A call of the story that the player has accepted.
  explicit o_ui_outcoming_call(story::IncomingCall call) : CallOverlay(call.caption), story_call_(std::move(call)) {}

 private:
  static runtime::Vec2 option_centre(Column column);

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void on_closed() override;

  void answer(runtime::Sound recording);
  void answer_required_call();
  void take_option_input();
  void take_tone_pad_input();
  void draw_options() const;
  void draw_tone_pad() const;

  std::optional<story::IncomingCall> story_call_;
  bool is_answered_ = false;
  bool is_tone_pad_shown_ = false;
  Keypad tone_pad_;
  // Mute and speaker change only their own look.
  CallButton mute_{CallIcon::mute, option_centre(Column::left), CallButton::Kind::toggle};
  CallButton keypad_{CallIcon::keypad, option_centre(Column::middle)};
  CallButton speaker_{CallIcon::speaker, option_centre(Column::right), CallButton::Kind::toggle};
  CallButton hang_up_{CallIcon::hang_up, call_grid_centre(Column::middle, kHandsetRow)};
  runtime::Alarm required_answer_{*this, [this] { answer_required_call(); }};
};

// Starts ringing at once.
o_ui_outcoming_call& calls_new_outcoming_call(const std::string& number);
void calls_hang_up_outcoming_calls();

}  // namespace messenger
