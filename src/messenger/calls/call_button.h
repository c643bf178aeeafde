#pragma once

#include <string_view>

#include "messenger/calls/press_progress.h"
#include "runtime/geometry.h"

namespace messenger {

// The frames of the icon strip.
enum class CallIcon { hang_up, mute, keypad, speaker, call };

inline constexpr runtime::Color kHangUpColor = runtime::color_hex(0xFF0000);

// A round button of the dial pad or of a call screen. It acts on the press.
class CallButton {
 public:
  enum class Kind { push, toggle };

  CallButton(CallIcon icon, runtime::Vec2 centre, Kind kind = Kind::push) : icon_(icon), centre_(centre), kind_(kind) {}

  // Every step, also while the button takes no input.
  void step();
  // True when it has just been pressed.
  bool take_input();

  void draw(runtime::Color disc, runtime::Color icon, double alpha = 1) const;
  // A white icon on the colour; the two change places under the finger.
  void draw_filled(runtime::Color color, double alpha) const;
  // Dark glass that lights up under the finger, or while it is switched on.
  void draw_glass(double alpha) const;
  void draw_label(std::string_view label, double alpha) const;

  const PressProgress& progress() const { return progress_; }

 private:
  void draw_icon(runtime::Color color, double alpha) const;

  CallIcon icon_;
  runtime::Vec2 centre_;
  Kind kind_;
  bool is_pressed_ = false;
  PressProgress progress_;
};

void draw_glass_disc(runtime::Vec2 centre, const PressProgress& progress, double alpha);

}  // namespace messenger
