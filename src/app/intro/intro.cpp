/*
 * Covers the game with black while it starts, then makes way for it. On a first launch a phone
 * goes through disclaimer, caption, video and logo, and any other device skips from the disclaimer
 * to the logo; a later launch only waits for the hand-over and shows none of them. Tweens and
 * alarms move the stages on, and the stage decides what a step reads and a draw shows. The fade is
 * shared by disclaimer, caption and logo, so each has to find or set it at its own starting value.
 */
#include "app/intro/intro.h"

#include <cmath>

#include "app/hand_over.h"
#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/sounds.h"
#include "localisation/interface_text.h"
#include "platform/device.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/sprite.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/pop_up.h"

namespace app {

using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr Sound kMusic{"snd_intro_light"};
constexpr Sprite kLogo{"s_ui_intro_logo"};
constexpr std::string_view kVideo = "quendrel_intro_lite_short";

// Used both to measure the words for the layout and to draw them; with two different fonts the
// justified lines would not fit.
constexpr Font kDisclaimerFont = core::f_pop_up_button;
constexpr double kDisclaimerMargin = 65;
constexpr double kDisclaimerTop = 80;
constexpr double kDisclaimerFadeSeconds = 1;

constexpr double kCaptionInSeconds = 3;
constexpr double kCaptionHoldSeconds = 0.8;
constexpr double kCaptionOutSeconds = 2.5;
// 3 + 0.8 + 2.5 = 6.3 seconds, so that the caption's change of scale lasts exactly as long as its
// fade in, hold and fade out.
constexpr double kCaptionSeconds = kCaptionInSeconds + kCaptionHoldSeconds + kCaptionOutSeconds;
constexpr double kCaptionFirstScale = 1.1;
constexpr double kCaptionLastScale = 0.95;

constexpr double kVideoSeconds = 33.26;
constexpr double kMusicFadeSeconds = 0.5;

constexpr double kLogoFadeSeconds = 5;
constexpr double kLogoFirstZoom = 0.1;
constexpr double kPhoneZoomSeconds = 12.5;
constexpr double kDesktopZoomSeconds = 2;
constexpr int kExitPauseFrames = 5;

constexpr double kSlideDelaySeconds = 0.3;
constexpr double kSlideSeconds = 1.2;
// How dark the game is when the slide begins to uncover it.
constexpr double kShadeAlpha = 0.7;

// A press meant for a pop-up over the intro, such as the notice of a damaged save, does not move the intro on.
bool is_pressed_for_intro() { return pointer().is_pressed && !exists<shell::o_ui_pop_up_window>(); }

}  // namespace

void o_intro_controller::on_create() {
  // Anything but a phone leaves the logo by itself as soon as it may; a phone waits for a press.
  is_try_exit_ = !platform::device().is_phone();
  if (core::is_first_launch()) {
    show_disclaimer();
  } else {
    // Armed, not called outright, because boot_game creates the early controllers after the intro,
    // and they have to exist before the running game.
    hand_over_.arm(1);
    request_notification_permission();
  }
}

// Presses are read in these three stages only; while waiting or under the caption they have no
// effect.
void o_intro_controller::on_step() {
  if (stage_ == Stage::disclaimer) step_disclaimer();
  if (stage_ == Stage::video || stage_ == Stage::logo) step_towards_exit();
}

void o_intro_controller::show_disclaimer() {
  stage_ = Stage::disclaimer;
  // Laid out once and then only drawn. On a view 750 wide the lines run from 65 to 685.
  disclaimer_text_ = justify_lay_out(
      justify_create_words_list(language_interface_get_string("%disclaimer%"), kDisclaimerFont),
      {.x_min = kDisclaimerMargin, .x_max = core::view_w() - kDisclaimerMargin, .word_gap = 10, .line_gap = 40});
}

void o_intro_controller::step_disclaimer() {
  // The test of the tween keeps a second press from starting the fade again and asking for
  // permission twice.
  if (is_pressed_for_intro() && !disclaimer_fade_) {
    disclaimer_fade_ = tween(*this, fade_, 0, kDisclaimerFadeSeconds, {.ease = Ease::quad_out});
    request_notification_permission();
  }
  if (disclaimer_fade_.is_finished()) {
    // Leaving the stage keeps the next step from arming the hand-over again.
    stage_ = Stage::waiting;
    hand_over_.arm(1);
  }
}

// On a later launch the game is created and the intro goes at once. On a first launch the intro
// stays, and step_towards_exit creates the game when the logo is left.
void o_intro_controller::hand_over() {
  if (!core::is_first_launch()) {
    create_running_game();
    destroy();
  } else if (platform::device().is_phone()) {
    show_caption();
  } else {
    show_logo();
    core::log("not mobile");
  }
  create_store();
}

void o_intro_controller::show_caption() {
  stage_ = Stage::caption;
  music_id_ = audio_play(kMusic, core::kEffectPriority);
  caption_scale_ = kCaptionFirstScale;
  tween(*this, caption_scale_, kCaptionLastScale, kCaptionSeconds, {.ease = Ease::quad_out});
  // The disclaimer's tween has left the fade at 0, so the caption rises out of black. It is full
  // at 3 seconds, holds until 3.8 and is gone at 6.3, when the video starts.
  tween(*this, fade_, 1, kCaptionInSeconds, {.ease = Ease::quad_out})
      .then(fade_, 0, kCaptionOutSeconds, {.ease = Ease::quad_out, .delay = kCaptionHoldSeconds})
      .on_finish({*this, &o_intro_controller::play_video});
}

void o_intro_controller::play_video() {
  stage_ = Stage::video;
  video_play(kVideo);
  core::log("Запускаем интро");
}

void o_intro_controller::on_event(const VideoFinished& /*event*/) {
  core::log("finish");
  // An end reported in any other stage is ignored; it would start the logo's tweens over.
  if (stage_ != Stage::video) return;
  // The music is cut to the video; it plays on under the logo only if the video ran its length.
  if (audio_position(music_id_) < kVideoSeconds) audio_fade(music_id_, 0, kMusicFadeSeconds);
  video_stop();
  show_logo();
}

void o_intro_controller::show_logo() {
  stage_ = Stage::logo;
  fade_ = 0;
  zoom_ = kLogoFirstZoom;
  const double zoom_seconds = platform::device().is_phone() ? kPhoneZoomSeconds : kDesktopZoomSeconds;
  // The pause before the exit begins only when the tween has finished, so a press cannot cut the
  // zoom short.
  tween(*this, fade_, 1, kLogoFadeSeconds, {.ease = Ease::quad_out})
      .with(zoom_, 1, zoom_seconds, {.ease = Ease::quad_out})
      .on_finish({*this, [](o_intro_controller& intro) { intro.allow_exit_.arm(kExitPauseFrames); }});
}

void o_intro_controller::step_towards_exit() {
  // At a zoom of 0.1, a view of 750 by 1334 gives a camera of 75 by 133.4 at the top left corner,
  // which then grows to the full view.
  camera() = {Vec2{}, view_size() * zoom_};
  // Remembered, not acted on at once: a press during the video or the zoom counts as soon as the
  // exit is allowed.
  if (is_pressed_for_intro()) is_try_exit_ = true;
  if (!is_exit_allow_ || !is_try_exit_ || is_exit_process_) return;

  // Set before anything is created, as this method runs again in each step of the slide and would
  // otherwise create the game again.
  is_exit_process_ = true;
  tween(*this, slide_offset_, -core::view_w(), kSlideSeconds, {.ease = Ease::quad_in_out, .delay = kSlideDelaySeconds})
      .on_finish({*this, &Object::destroy});
  // Created now, under the black, so that the slide has a game to uncover. The intro destroys
  // itself only when the slide ends.
  create_running_game();
}

void o_intro_controller::on_draw() {
  // The shade lightens with the slide: 0.7 at the start, 0.35 halfway and 0 at the end. At an
  // offset of 0 the black drawn next hides it entirely.
  draw_rect(view_rect(), {kBlack, kShadeAlpha * (1 - std::abs(slide_offset_) / core::view_w())});
  draw_rect(view_rect().moved({slide_offset_, 0}), kBlack);

  if (stage_ == Stage::disclaimer) {
    justify_draw_text(disclaimer_text_, core::screen_shift_top() + kDisclaimerTop,
                      {.font = kDisclaimerFont, .color = kWhite, .alpha = fade_});
  }
  if (stage_ == Stage::caption) draw_caption();
  if (stage_ == Stage::logo) draw_logo();
}

void o_intro_controller::draw_caption() const {
  constexpr Vec2 kBelowCentre{0, 28};
  draw_text(language_interface_get_string("%intro_four_days_from_now%"), view_rect().centre() + kBelowCentre,
            {.font = core::f_text_regular_big,
             .color = kWhite,
             .alpha = fade_,
             .anchor = Anchor::bottom,
             .scale = caption_scale_});
}

// The logo follows the camera's middle while that zooms out; the prompt keeps its height and so comes in from below.
void o_intro_controller::draw_logo() const {
  constexpr double kLogoRaise = 40;
  constexpr double kLogoScale = 0.67;
  constexpr double kLogoAlpha = 0.2;
  constexpr double kPromptAboveBottom = 100;

  // The offset carries the logo and the prompt off together with the black.
  const Vec2 middle = camera().centre() + Vec2{slide_offset_, 0};
  draw_sprite(kLogo, middle - Vec2{0, kLogoRaise}, {.scale = kLogoScale, .alpha = kLogoAlpha * fade_});
  // With a view 1334 high and no inset at the bottom, the prompt stands at 1234, so it comes into
  // the camera only when the zoom passes about 0.925.
  draw_text(language_interface_get_string("%intro_swipe_up_to_open%"),
            {middle.x, core::view_h() - core::screen_shift_bottom() - kPromptAboveBottom},
            {.font = core::f_display_light_mid, .color = kWhite, .alpha = fade_, .anchor = Anchor::top});
}

}  // namespace app
