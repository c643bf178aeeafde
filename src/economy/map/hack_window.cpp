/*
 * Runs the mock code-breaking that opens the newest group. step() fades the window in while that
 * group needs a hack and starts one when the button is released; from then on each step advances a
 * tick counter that flickers and settles six digits. After the last tick finish() shows a pop-up
 * and sets the saved hack flag, which makes the window fade out. Drawing reads this state without
 * changing it.
 */
#include "economy/map/hack_window.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "economy/map/group_texts.h"
#include "economy/map/page.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/random.h"
#include "runtime/text.h"
#include "shell/menu.h"
#include "shell/pop_up.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr std::size_t kDigitCount = 6;
constexpr int kFlickerFrames = 5;
constexpr int kDigitFrames = 60;
// 480 frames: the six digits take 360, and the finished code stays in view for the other 120.
constexpr int kHackFrames = 8 * kDigitFrames;
constexpr int kPressedFrames = 8;
constexpr double kFadeEasing = 0.1;
constexpr double kInvisibleAlpha = 0.005;

constexpr double kHeaderLift = 140;
constexpr double kDigitSpacing = 47;
// Parts the code into two groups of three.
constexpr double kGroupShift = 6;

constexpr double kButtonLift = 25;
constexpr double kButtonHitWidth = 308;
constexpr double kButtonRadius = 13;
constexpr Vec2 kButtonPadding{144, 20};
constexpr double kLabelScale = 1.1;
constexpr Vec2 kLabelDrop{0, 2};
constexpr Color kButtonColor{247, 243, 243};
constexpr Color kPressedButtonColor{230, 230, 230};
constexpr Color kBusyLabelColor = color_hex(0xB1B1B1);

std::string button_label() { return language_interface_get_string("%net_hack_button%"); }

Rect button_box(double page_x) {
  // Halfway between the lower edge of the page and the top of the bottom menu, before the lift.
  const double y = (core::view_h() - shell::menu_bottom_height() + core::view_h() / 2 + kPageHalfHeight) / 2;
  return Rect::around({page_x, y - kButtonLift},
                      text_size(button_label(), core::f_chat_bold) * kLabelScale + kButtonPadding);
}

bool is_finger_on_button(double page_x) {
  const Rect box = button_box(page_x);
  // The touch width is fixed, while the drawn width follows the translated label.
  return Rect::around(box.centre(), {kButtonHitWidth, box.h}).contains(pointer().position);
}

// Rolls again on a repeat, so each flicker visibly changes the digit. With no previous digit the
// first roll is taken.
char random_digit_other_than(std::optional<char> previous) {
  char digit = 0;
  do {
    digit = static_cast<char>(chance().integer('0', '9'));
  } while (digit == previous);
  return digit;
}

}  // namespace

void HackWindow::step(double page_x, bool takes_input) {
  const int newest = level_progress().newest_group();
  const bool is_wanted = newest >= 0 && level_progress().needs_hack(newest);
  alpha_ = lerp(alpha_, is_wanted ? 1 : 0, kFadeEasing);
  // Cleared before the early returns below, so the button cannot stay pressed once the finger or
  // the input is gone.
  is_button_held_ = false;
  // A newer group has come meanwhile, which wants a hack of its own.
  if (hacked_group_ != newest) hacked_group_.reset();
  // A running hack goes on even when the map takes no input.
  if (is_hack_in_process()) return advance();
  if (!is_wanted) return;

  // Reached only while a hack is wanted but not running, so a new one starts from an empty code.
  // After a finished hack the return above comes first, and the code stays readable while the
  // window fades.
  settled_digits_.clear();
  flickering_digit_.reset();
  if (!takes_input || !is_finger_on_button(page_x)) return;
  is_button_held_ = pointer().is_held;
  if (pointer().is_released) start();
}

void HackWindow::start() {
  hacked_group_ = level_progress().newest_group();
  tick_ = 0;
  core::sound_arr_play(core::Sfx::ui_hack);
}

void HackWindow::advance() {
  if (++tick_ == kHackFrames) return finish();
  // The code is complete; the remaining ticks only hold it on screen.
  if (settled_digits_.size() == kDigitCount) return;
  // A settling tick is also a flicker tick, as 60 is a multiple of 5, so the digit that settles is
  // rolled in that same tick.
  if (tick_ % kFlickerFrames == 0) flickering_digit_ = random_digit_other_than(flickering_digit_);
  if (tick_ % kDigitFrames != 0) return;
  settled_digits_ += flickering_digit_.value_or('0');
  // start() plays the sound for the first digit and this for the next five, so there is no sound
  // after the sixth.
  if (settled_digits_.size() < kDigitCount) core::sound_arr_play(core::Sfx::ui_hack);
}

void HackWindow::finish() {
  // step() drops a hack whose group is no longer the newest, so the newest group named below is
  // the one that was hacked.
  hacked_group_.reset();
  shell::ui_show_pop_up({.header = level_group_name(level_progress().newest_group()),
                         .body = language_interface_get_string("%net_hack_done_pop_up_body%"),
                         .choices = shell::ok_choice()});
  game_set_hacked_status(true);
}

void HackWindow::draw(double page_x) const {
  if (alpha_ < kInvisibleAlpha) return;
  draw_text(language_interface_get_string("%net_hack_access_code%"), {page_x, core::view_h() / 2 - kHeaderLift},
            {.font = core::f_display_light, .alpha = alpha_, .anchor = Anchor::centre});
  draw_code(page_x);
  draw_button(page_x);
}

void HackWindow::draw_code(double page_x) const {
  std::string digits = settled_digits_;
  // A digit that has just settled stands alone until the next one starts to flicker.
  if (flickering_digit_ && tick_ % kDigitFrames >= kFlickerFrames) digits += *flickering_digit_;
  // Reads six places only: once the code is complete, the last flickering digit can still make the
  // string seven long.
  for (std::size_t place = 0; place < kDigitCount; ++place) {
    // Runs from -2.5 to 2.5 and is never 0, as the count is even. Place 0 lands at -117.5 - 6 =
    // -123.5 from the centre, place 3 at 23.5 + 6 = 29.5.
    const double from_middle = static_cast<double>(place) - (kDigitCount - 1) / 2.0;
    draw_text(place < digits.size() ? digits.substr(place, 1) : "–",
              {page_x + from_middle * kDigitSpacing + sign(from_middle) * kGroupShift, core::view_h() / 2},
              {.font = core::f_display_thin_very_big, .alpha = alpha_, .anchor = Anchor::centre});
  }
}

void HackWindow::draw_button(double page_x) const {
  const Rect box = button_box(page_x);
  // The first ticks of a hack keep the pressed look, so even a quick tap is seen.
  const bool is_pressed = is_button_held_ || (is_hack_in_process() && tick_ < kPressedFrames);
  draw_rounded_rect(box, kButtonRadius, {is_pressed ? kPressedButtonColor : kButtonColor, alpha_});
  draw_text(button_label(), box.centre() + kLabelDrop,
            {.font = core::f_chat_bold,
             .color = is_hack_in_process() ? kBusyLabelColor : core::color_fang,
             .alpha = alpha_,
             .anchor = Anchor::centre,
             .scale = kLabelScale});
}

}  // namespace economy
