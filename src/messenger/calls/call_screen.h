#pragma once

#include <string>
#include <string_view>

#include "runtime/alarm.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/modal.h"
#include "story/ports.h"

namespace messenger {

// From the top bar to the number or the caller's name, and from the sides of the screen.
inline constexpr double kCaptionDrop = 50;
inline constexpr double kCaptionMargin = 30;

// The top of the number, or the caller's name, on the dial pad and on the call over it: lower while a strip hangs
// under the top bar, so that the strip does not crowd it and the call's caption covers the pad's number exactly.
double caption_top();

// One centred line in the keypad's font. A long one shrinks, and a very long one shows only its end.
void draw_number(std::string_view text, double top, double side_margin, runtime::Paint paint);

// What a ringing and a running call share: the dark overlay with its caption, one sound, and the way it ends.
class CallOverlay : public runtime::Object, public shell::Modal, public story::CallScreen {
 public:
  static constexpr int kDepth = -100;

  // Sounds the closing tone, says "Call ended" for a moment and fades out. Twice is harmless.
  void hang_up();

 protected:
  explicit CallOverlay(std::string caption) : dialed_number(std::move(caption)) {}

  // The overlay has faded out and is gone. Quitting the game in the middle of a call never comes here.
  virtual void on_closed() = 0;
  void on_destroy() override { runtime::audio_stop(call_sound_id_); }

  void fade_in() { alpha_target_ = 1; }
  void step_fade();
  // In place of the call's sound so far.
  void play(runtime::Sound sound, runtime::Playback playback);
  bool is_sounding() const { return runtime::audio_is_playing(call_sound_id_); }
  bool is_ended() const { return is_ended_; }

  void draw_backdrop() const;
  void draw_caller() const;

  std::string dialed_number;
  double alpha = 0;

 private:
  double alpha_target_ = 0;
  bool is_ended_ = false;
  runtime::Voice call_sound_id_{};
  runtime::Alarm fade_out_{*this, [this] { alpha_target_ = 0; }};
};

}  // namespace messenger
