/*
 * Plays the credits in three stages: the title, the rolling list and a closing line. Tweens drive
 * the opacities and the end of the title starts the roll, while on_step moves the roll and reads
 * taps. The curtain's opacity is a factor in that of all text, so lowering it takes the text away
 * too. At the end of the game the closing line stays until a tap. Otherwise it fades and closes
 * the credits by itself.
 */
#include "shell/credits.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/value_files.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/sprite.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/credits_texts.h"
#include "shell/settings.h"

namespace shell {
using namespace runtime;

namespace {

constexpr Sound kMusic{"snd_credits"};
constexpr int kMusicPriority = 10;
constexpr Sprite kLogo{"s_ui_intro_logo"};
constexpr double kLogoScale = 0.8;
constexpr double kLogoAlpha = 0.11;

constexpr double kLineHeight = 45;
// Has to suit the length of the credits. The first line ends at 100 - 58 * 45 = -2510, so a list
// with more than about 55 line heights between its first and last line would still be on screen
// when the roll stops.
constexpr double kRollLines = 58;
constexpr double kRollLead = 100;
constexpr double kRestartLift = 250;

// Seconds.
constexpr double kFade = 1;
constexpr double kHold = 3;
constexpr double kTitleDelay = 4;
constexpr double kCurtainFall = 5;
constexpr double kWatermarkRise = 4;
constexpr double kWatermarkFall = 2;
constexpr double kRollDuration = 84;
constexpr double kMusicFade = 0.5;
constexpr double kRestartOfferDelay = 1.5;

double roll_distance() { return kRollLines * kLineHeight + view_size().y; }

// Gives the step down to a line in line heights. A heading, a role and two names that follow one
// another are 2, 1 and 1 apart, and the next heading comes 3 further down.
int lines_before(CreditKind kind, CreditKind previous) {
  if (kind == CreditKind::heading) return 3;
  return kind == CreditKind::role || previous == CreditKind::heading ? 2 : 1;
}

void draw_centred(std::string_view text, double y, Font font, double alpha, Color color = kWhite) {
  draw_text(text, {view_size().x / 2, y}, {.font = font, .color = color, .alpha = alpha, .anchor = Anchor::centre});
}

void draw_roll(double y, double alpha) {
  const CreditLine* previous = nullptr;
  for (const CreditLine& line : credits_strings()) {
    if (previous) y += lines_before(line.kind, previous->kind) * kLineHeight;
    draw_centred(line.text(), y, line.kind == CreditKind::heading ? core::f_text_regular_big : core::f_chat, alpha,
                 line.kind == CreditKind::role ? core::color_gray : kWhite);
    previous = &line;
  }
}

}  // namespace

void o_ui_credits::on_create() {
  // The title waits 4 seconds, then takes 1 to appear, 3 to stay and 1 to fade, so the roll starts
  // after 9. By then text_alpha_ is back at 0, from where the closing line starts.
  tween(*this, text_alpha_, 1, kFade, {Ease::quad_out, kTitleDelay})
      .then(text_alpha_, 0, kFade, {Ease::quad_out, kHold})
      .on_finish({*this, &o_ui_credits::start_roll});
  curtain_fade_ = tween(*this, curtain_, 1, kCurtainFall, {Ease::quad_out});
  watermark_fade_ = tween(*this, watermark_, 1, kWatermarkRise, {Ease::quad_out, kCurtainFall});
  music_ = audio_play(kMusic, kMusicPriority);
}

void o_ui_credits::start_roll() { current_stage_ = Stage::roll; }

void o_ui_credits::on_step() {
  if (current_stage_ == Stage::roll) {
    // The time is fixed but the distance includes the view's height, so the roll is faster on a
    // taller view. A height of 1590 gives 4200 units in 84 seconds, or 50 a second.
    shift_y_ += roll_distance() / (kRollDuration * kFramesPerSecond);
    if (shift_y_ > roll_distance()) show_closing_line();
  }
  if (pointer().is_released && !is_closing_) take_tap();
}

void o_ui_credits::show_closing_line() {
  current_stage_ = Stage::closing_line;
  fade_watermark_out(kWatermarkFall);
  Tween line = tween(*this, text_alpha_, 1, kFade, {Ease::quad_out});
  if (!is_end_game_) line.then(text_alpha_, 0, kFade, {Ease::quad_out, kHold}).on_finish({*this, &o_ui_credits::close});
}

void o_ui_credits::fade_watermark_out(double seconds) {
  // The rise may still be waiting or running. It is stopped so that two tweens do not both write
  // watermark_.
  watermark_fade_.stop();
  watermark_fade_ = tween(*this, watermark_, 0, seconds, {Ease::quad_out});
}

void o_ui_credits::take_tap() {
  if (is_end_game_) {
    // At the end of the game, taps before the closing line are ignored, so the flag is cleared and
    // the restart offered only once the roll is over. Otherwise a tap closes the credits at any
    // stage.
    if (current_stage_ != Stage::closing_line) return;
    core::file_set_value(core::kStatisticFile, "is_end_game", false);
    settings_offer_restart(kRestartOfferDelay);
  }
  close();
}

void o_ui_credits::close() {
  // Both a tap and the end of the closing line lead here. A second call would start the fade
  // again.
  if (is_closing_) return;
  is_closing_ = true;
  fade_watermark_out(kFade);
  curtain_fade_.stop();
  // The curtain waits while the watermark fades, so finish() comes 2 seconds after close().
  curtain_fade_ = tween(*this, curtain_, 0, kFade, {Ease::quad_out, kFade}).on_finish({*this, &o_ui_credits::finish});
}

void o_ui_credits::finish() {
  audio_fade(music_, 0, kMusicFade);
  destroy();
}

void o_ui_credits::on_draw() {
  const Rect screen = view_rect();
  const double text_alpha = text_alpha_ * curtain_;
  draw_rect(screen, {kBlack, curtain_});
  draw_sprite(kLogo, screen.centre(), {.scale = kLogoScale, .alpha = watermark_ * kLogoAlpha});
  switch (current_stage_) {
    case Stage::title: draw_centred(kGameTitle, screen.centre().y, core::f_text_regular_big, text_alpha); break;
    // text_alpha_ is 0 during the roll, so the curtain alone sets the opacity. Squared, it takes
    // the text away sooner than the black behind it: at 0.5 the text is at 0.25.
    case Stage::roll: draw_roll(screen.h + kRollLead - shift_y_, curtain_ * curtain_); break;
    case Stage::closing_line:
      draw_centred(kClosingLine, screen.centre().y, core::f_chat, text_alpha);
      if (!is_end_game_) break;
      draw_centred(kRestartCaption.text(), screen.h - core::screen_shift_bottom() - kRestartLift, core::f_chat,
                   text_alpha);
      break;
  }
}

}  // namespace shell
