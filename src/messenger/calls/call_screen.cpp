/*
 * Places the caption of a call and carries the overlay to its end. hang_up() marks the call as
 * ended and arms an alarm that later turns the target opacity to 0. step_fade(), called by the
 * derived class on its steps, then fades the screen, destroys it and calls on_closed(). One voice
 * id holds the call's current sound, so a new sound or the end of the call stops the old one.
 */
#include "messenger/calls/call_screen.h"

#include <algorithm>

#include "core/display.h"
#include "core/fonts.h"
#include "localisation/interface_text.h"
#include "messenger/calls/keypad.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/menu.h"
#include "shell/strips.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr Sound kHangUpTone{"snd_phone_hang_up"};
constexpr Sprite kCallerPicture{"spr_avatar_caller"};

constexpr double kEndedSeconds = 1.6;
constexpr double kFadeRate = 0.2;
constexpr double kInvisibleAlpha = 0.01;
constexpr double kShadeAlpha = 0.9;
constexpr double kStateDrop = 130;
constexpr double kStateScale = 0.9;
constexpr double kSmallestNumberScale = 0.5;
constexpr double kStripGap = 16;

}  // namespace

// A strip shift of 20 gives max(50, 36), so the caption stays 50 under the bar; a shift of 60
// moves it to 76.
double caption_top() { return shell::menu_top_height() + std::max(kCaptionDrop, shell::strips_shift() + kStripGap); }

void draw_number(std::string_view text, double top, double side_margin, Paint paint) {
  constexpr Font kFont = core::f_display_thin_big;
  const Rect field{side_margin, top, core::view_w() - 2 * side_margin, line_height(kFont)};
  const double scale = std::max(scale_to_fit(text, kFont, field.w), kSmallestNumberScale);
  // In a field 600 wide, a text of 1500 stops shrinking at 0.5 and takes 750. Moving its centre
  // left by 75 puts its end on the field's right edge, and the clip cuts off the start.
  const double overflow = std::max(text_width(text, kFont) * scale - field.w, 0.0);
  const Clip clip(field);
  draw_text(text, field.centre() - Vec2{overflow / 2, 0},
            {.font = kFont, .color = paint.color, .alpha = paint.alpha, .anchor = Anchor::centre, .scale = scale});
}

void CallOverlay::hang_up() {
  if (is_ended_) return;
  is_ended_ = true;
  audio_stop(call_sound_id_);
  // The tone's voice is not kept, so on_destroy() does not cut it short.
  audio_play(kHangUpTone, kCallSoundPriority);
  fade_out_.arm_seconds(kEndedSeconds);
}

void CallOverlay::step_fade() {
  alpha = lerp(alpha, alpha_target_, kFadeRate);
  // Each step keeps 80 percent of the opacity, so a full screen needs about 21 steps to fall below
  // 0.01.
  if (!is_ended_ || fade_out_.is_running() || alpha >= kInvisibleAlpha) return;
  destroy();
  on_closed();
}

void CallOverlay::play(Sound sound, Playback playback) {
  audio_stop(call_sound_id_);
  call_sound_id_ = audio_play(sound, kCallSoundPriority, playback);
}

void CallOverlay::draw_backdrop() const {
  draw_rect(view_rect(), {kBlack, kShadeAlpha * alpha});
  const double top = caption_top();
  draw_number(dialed_number, top, kCaptionMargin, {kWhite, alpha});
  draw_text(localisation::language_interface_get_string(is_ended_ ? "%calls_call_ended%" : "%calls_calling%"),
            {core::view_w() / 2, top - kCaptionDrop + kStateDrop},
            {.font = core::f_chat, .color = kWhite, .alpha = alpha, .anchor = Anchor::top, .scale = kStateScale});
}

void CallOverlay::draw_caller() const {
  draw_sprite(kCallerPicture, call_grid_centre(Column::middle, 1), {.alpha = alpha});
}

}  // namespace messenger
