/*
 * Runs and draws the round call buttons. The owner calls step() on every step to let the pressed
 * look fade and a push button come up, and take_input() while the button may be used. The draw
 * methods only read the state these two leave behind, mixing two colours by the press progress.
 */
#include "messenger/calls/call_button.h"

#include "core/fonts.h"
#include "core/vibration.h"
#include "messenger/calls/keypad.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/sprite.h"
#include "runtime/text.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr Sprite kIcons{"s_ui_call_icons"};
constexpr double kDrawnScale = 0.95;
// 57 against the touch radius of 60, so a press just outside the disc still counts.
constexpr double kDrawnRadius = kCallKeyRadius * kDrawnScale;
constexpr double kRimWidth = 2;
constexpr double kRimAlpha = 0.4;
constexpr double kLabelDrop = 75;
constexpr double kLabelScale = 0.65;

}  // namespace

void CallButton::step() {
  if (!is_pressed_) progress_.relax();
  if (kind_ == Kind::push && !pointer().is_held) is_pressed_ = false;
}

bool CallButton::take_input() {
  if (!is_pointer_within(centre_, kCallKeyRadius)) return false;
  if (pointer().is_pressed) {
    // A push button stays down until step() sees the pointer let go, while a toggle flips and
    // ignores the release.
    is_pressed_ = kind_ == Kind::push || !is_pressed_;
    core::vibration_tap();
  }
  // A finger that slides off stops the progress from growing, but step() does not relax it while
  // is_pressed_ holds.
  if (is_pressed_) progress_.press();
  return pointer().is_pressed;
}

void CallButton::draw(Color disc, Color icon, double alpha) const {
  draw_disc(centre_, kDrawnRadius, {disc, alpha});
  draw_icon(icon, alpha);
}

void CallButton::draw_filled(Color color, double alpha) const {
  draw(progress_.blend(color, kWhite), progress_.blend(kWhite, color), alpha);
}

void CallButton::draw_glass(double alpha) const {
  draw_glass_disc(centre_, progress_, alpha);
  draw_icon(progress_.blend(kWhite, kBlack), alpha);
}

void CallButton::draw_label(std::string_view label, double alpha) const {
  draw_text(label, centre_ + Vec2{0, kLabelDrop},
            {.font = core::f_chat, .color = kWhite, .alpha = alpha, .anchor = Anchor::centre, .scale = kLabelScale});
}

void CallButton::draw_icon(Color color, double alpha) const {
  draw_sprite(kIcons, centre_,
              {.frame = static_cast<int>(icon_), .scale = kDrawnScale, .color = color, .alpha = alpha});
}

void draw_glass_disc(Vec2 centre, const PressProgress& progress, double alpha) {
  draw_disc(centre, kDrawnRadius, {progress.blend(kBlack, kWhite), alpha});
  draw_ring(centre, kDrawnRadius - kRimWidth, kDrawnRadius, {kWhite, kRimAlpha * alpha});
}

}  // namespace messenger
