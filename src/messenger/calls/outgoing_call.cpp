/*
 * Runs the screen of a dialled or an accepted call. on_create() splits the two: an accepted story
 * call plays its recording straight away, while a dialled number rings in a loop and is answered
 * only if the story requires it. Each step gives input either to the options or to the tone pad,
 * then ends the call on the hang-up key or when an answered call falls silent. After the closing
 * fade on_closed() reports to the story.
 */
#include "messenger/calls/outgoing_call.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/world.h"
#include "story/interpreter.h"
#include "story/required_call.h"

namespace messenger {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr Sound kRingback{"snd_phone_ringback"};
constexpr Sound kRequiredAnswer{"snd_call_police"};
constexpr double kRequiredAnswerSeconds = 16;

// Leaves room for the labels above the hang-up button.
constexpr double kOptionsLift = 25;
constexpr Vec2 kHideSize{120, 60};

// A tone key's label stands above its middle, to make room for the letters.
constexpr double kLabelLift = 9;
constexpr double kStarDrop = 20;
constexpr double kHashDrop = 7;
constexpr double kLettersDrop = 30;
constexpr double kLettersScale = 0.6;

Rect hide_box() { return Rect::around(call_grid_centre(Column::right, kHandsetRow), kHideSize); }

// draw_tone_key() then takes off the lift of 9, so a digit stands 9 above the middle, the hash 2
// above and the asterisk 11 below.
double label_drop(char label) {
  if (label == '*') return kStarDrop;
  return label == '#' ? kHashDrop : 0;
}

void draw_tone_key(const DialKey& key, Vec2 centre, const PressProgress& progress, double alpha) {
  draw_glass_disc(centre, progress, alpha);
  draw_text(std::string(1, key.label), centre + Vec2{0, label_drop(key.label) - kLabelLift},
            {.font = core::f_display_thin_big,
             .color = progress.blend(kWhite, kBlack),
             .alpha = alpha,
             .anchor = Anchor::centre});
  draw_text(key.letters, centre + Vec2{0, kLettersDrop},
            {.font = core::f_chat,
             .color = progress.blend(core::color_gray, kBlack),
             .alpha = alpha,
             .anchor = Anchor::centre,
             .scale = kLettersScale});
}

}  // namespace

Vec2 o_ui_outcoming_call::option_centre(Column column) {
  // This is 175 above the hang-up button. The labels, 75 lower, are centred 100 above it, clear of
  // its radius of 60.
  return call_grid_centre(column, kLastKeyRow) - Vec2{0, kOptionsLift};
}

void o_ui_outcoming_call::on_create() {
  fade_in();
  if (story_call_) {
    // The incoming-call screen that this one replaces was already visible, so a fade from 0 would
    // flicker.
    alpha = 1;
    answer(story_call_->recording);
    return;
  }
  play(kRingback, Playback::loop);
  // Any other number gets no alarm and rings until it is hung up.
  if (story::is_required_call(dialed_number)) required_answer_.arm_seconds(kRequiredAnswerSeconds);
}

void o_ui_outcoming_call::on_destroy() {
  // The base stops the call's own sound; the pad's tones have voices of their own.
  CallOverlay::on_destroy();
  tone_pad_.silence();
}

void o_ui_outcoming_call::answer(Sound recording) {
  is_answered_ = true;
  play(recording, Playback::once);
}

void o_ui_outcoming_call::answer_required_call() {
  // The alarm can run out while an ended call is still closing, and would then start the recording
  // on it.
  if (!is_ended()) answer(kRequiredAnswer);
}

void o_ui_outcoming_call::on_step() {
  tone_pad_.step();
  for (CallButton* button : {&mute_, &keypad_, &speaker_, &hang_up_}) button->step();
  // One branch a step: the keypad button lies over the pad's 0 key, so the press that opens the
  // pad must not also play that key.
  if (is_tone_pad_shown_) {
    take_tone_pad_input();
  } else {
    take_option_input();
  }
  // Ending an answered call silences it, so this asks again on the steps that follow; hang_up()
  // ignores the repeats.
  if (hang_up_.take_input() || (is_answered_ && !is_sounding())) hang_up();
  step_fade();
}

void o_ui_outcoming_call::take_option_input() {
  mute_.take_input();
  speaker_.take_input();
  if (keypad_.take_input()) is_tone_pad_shown_ = true;
}

void o_ui_outcoming_call::take_tone_pad_input() {
  // The typed label is dropped: the keys here only sound and light up.
  tone_pad_.take_input();
  if (!pointer().is_pressed || !hide_box().contains(pointer().position)) return;
  is_tone_pad_shown_ = false;
  core::vibration_tap();
}

// The required call counts even when the player hung up before anyone answered.
void o_ui_outcoming_call::on_closed() {
  if (story_call_) story::dialog_finish_call(*story_call_->node, story::CallEnd::answered);
  // For a story call dialed_number holds the caption, and that is what gets passed.
  story::required_call_made(dialed_number);
}

void o_ui_outcoming_call::on_draw() {
  draw_backdrop();
  if (is_tone_pad_shown_) {
    draw_tone_pad();
  } else {
    draw_caller();
    draw_options();
  }
  hang_up_.draw_filled(kHangUpColor, alpha);
}

void o_ui_outcoming_call::draw_options() const {
  const auto draw_option = [this](const CallButton& button, std::string_view label_key) {
    button.draw_glass(alpha);
    button.draw_label(language_interface_get_string(label_key), alpha);
  };
  draw_option(mute_, "%calls_mute%");
  draw_option(keypad_, "%calls_keypad%");
  draw_option(speaker_, "%calls_speaker%");
}

void o_ui_outcoming_call::draw_tone_pad() const {
  for (std::size_t index = 0; index < kDialKeys.size(); ++index) {
    draw_tone_key(kDialKeys[index], dial_key_centre(index), tone_pad_.progress(index), alpha);
  }
  draw_text(language_interface_get_string("%calls_hide%"), hide_box().centre(),
            {.font = core::f_chat, .color = kWhite, .alpha = alpha, .anchor = Anchor::centre});
}

o_ui_outcoming_call& calls_new_outcoming_call(const std::string& number) {
  return create<o_ui_outcoming_call>(o_ui_outcoming_call::kDepth, number);
}

void calls_hang_up_outcoming_calls() {
  // Each call still sounds its tone and fades, so on_closed() comes on a later step and not within
  // this function.
  for_each<o_ui_outcoming_call>([](o_ui_outcoming_call& call) { call.hang_up(); });
}

}  // namespace messenger
