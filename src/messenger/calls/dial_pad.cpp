/*
 * Runs the calls tab: keys typed on the keypad gather in one string, which the delete key shortens
 * and the call key sends off. Each step first advances the looks of the keys, then takes input
 * unless the press was claimed through let_press_go(), a pop-up is open or a transition runs.
 * Drawing reads the same string to choose between the prompt and the number.
 */
#include "messenger/calls/dial_pad.h"

#include <utility>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "messenger/calls/call_screen.h"
#include "messenger/calls/outgoing_call.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "services/coupons.h"
#include "shell/menu.h"
#include "shell/slide.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr double kDeleteInset = 80;
constexpr double kDeleteRadius = 32;
constexpr double kDeleteScale = 0.8;
constexpr double kDeleteFadeRate = 0.35;
// Beside the number, on both sides, so that it stays centred and clear of the delete key.
constexpr double kNumberMargin = kDeleteInset + kDeleteRadius + 4;
// The asterisk is a small, raised glyph.
constexpr double kStarScale = 1.3;
constexpr double kStarDrop = 16;

// Stands 30 below caption_top(), since 80 - 50 = 30, and so moves down together with the number.
Vec2 delete_key_centre() { return {core::view_w() - kDeleteInset, caption_top() - kCaptionDrop + kDeleteInset}; }

}  // namespace

void o_menu_calls::on_step() {
  keypad_.step();
  call_button_.step();
  delete_button_alpha_ = lerp(delete_button_alpha_, dialed_number.empty() ? 0 : 1, kDeleteFadeRate);
  // Reading clears the flag even when the step returns early below, so a claim blocks the input of
  // one step and no more.
  const bool is_press_taken = std::exchange(is_press_taken_, false);
  if (is_press_taken || shell::is_pop_up_showed() || shell::is_ui_transition_in_progress()) return;

  if (const std::optional<char> typed = keypad_.take_input()) dialed_number += *typed;
  step_delete_key();
  // take_input() comes first so that the key still lights up and vibrates when the number is
  // empty, though no call starts.
  if (call_button_.take_input() && !dialed_number.empty()) call();
}

void o_menu_calls::step_delete_key() {
  // Only the point of release counts, wherever the press began. The test for an empty string also
  // guards pop_back(), which is undefined on one.
  if (dialed_number.empty() || !pointer().is_released || !is_pointer_within(delete_key_centre(), kDeleteRadius)) return;
  dialed_number.pop_back();
  core::vibration_tap();
}

void o_menu_calls::call() {
  services::coupon_consume(dialed_number);
  calls_new_outcoming_call(dialed_number);
}

void o_menu_calls::on_draw() {
  draw_rect(view_rect(), core::color_chat_bg.current());
  draw_number_field();
  draw_keys();
  call_button_.draw(call_button_.progress().blend(core::color_fang, core::color_gray), kWhite);
}

void o_menu_calls::draw_number_field() const {
  if (dialed_number.empty()) {
    draw_number(localisation::language_interface_get_string("%calls_enter_number%"), caption_top(), kCaptionMargin,
                core::color_gray);
  } else {
    draw_number(dialed_number, caption_top(), kNumberMargin, core::color_deep_black);
  }
  // The icon outlives the last digit: its opacity keeps 65 percent each step and is drawn until it
  // comes close to 0.
  if (nearly_equal(delete_button_alpha_, 0)) return;
  draw_sprite(kDeleteIcon, delete_key_centre(),
              {.scale = kDeleteScale, .color = core::color_gray, .alpha = delete_button_alpha_});
}

void o_menu_calls::draw_keys() const {
  for (std::size_t index = 0; index < kDialKeys.size(); ++index) {
    const char label = kDialKeys[index].label;
    const bool is_star = label == '*';
    draw_text(std::string(1, label), dial_key_centre(index) + Vec2{0, is_star ? kStarDrop : 0},
              {.font = core::f_display_thin_big,
               .color = keypad_.progress(index).blend(kBlack, core::color_light_gray),
               .anchor = Anchor::centre,
               .scale = is_star ? kStarScale : 1});
  }
}

}  // namespace messenger
