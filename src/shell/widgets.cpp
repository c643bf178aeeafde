/*
 * Draws three simple controls and turns pointer input into state that an owner polls: a push
 * button, a field edited through a dialog, and a toggle. Each tests the pointer in its begin step
 * against a box measured from its current text, so the hit area changes with the text. Click flags
 * are raised there and dropped in the end step, which leaves the owner's step in between to read
 * them.
 */
#include "shell/widgets.h"

#include <algorithm>
#include <utility>

#include "core/fonts.h"
#include "core/palette.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/banners.h"
#include "shell/pop_up.h"

namespace shell {
using namespace runtime;

namespace {

constexpr int kButtonDepth = -20;
constexpr int kFieldDepth = -2;
constexpr Vec2 kTextInset{10, 5};
constexpr double kBoxAlpha = 0.6;
constexpr Color kLightGrey = color_hex(0xC0C0C0);

constexpr int kLongPressFrames = 45;
constexpr double kProgressRadius = 10;
// Per held frame, so the inner disc gains a sixth of a unit each time: after 30 frames its radius
// is 5 of the backing disc's 10.
constexpr double kProgressGrowth = kProgressRadius / 60;

constexpr double kToggleRadius = 15;
constexpr double kToggleDotRadius = 5;
constexpr double kToggleLabelGap = 5;

Vec2 box_size(const std::string& text) {
  // The line height is the floor, so a control with empty text still has a box to press. A text 80
  // wide gives a box 100 wide, with the inset on both sides.
  const Vec2 measured = text_size(text, core::f_widget);
  return Vec2(measured.x, std::max(measured.y, line_height(core::f_widget))) + kTextInset * 2;
}

void draw_box(Rect box, const std::string& text) {
  draw_vertical_gradient(box, {core::color_gray, kBoxAlpha}, {kLightGrey, kBoxAlpha});
  draw_text(text, box.position() + kTextInset, {.font = core::f_widget});
}

// Widgets read their input as early as pop-ups and banners do, so they have to give way themselves.
bool is_touch_taken_from_above() {
  return is_under_banner(pointer().position) ||
         std::ranges::any_of(all<o_ui_pop_up_window>(), &o_ui_pop_up_window::has_pressed_button);
}

}  // namespace

bool Widget::is_under_pointer() const {
  return visible && box().contains(camera_to_room(pointer().position)) && !is_touch_taken_from_above();
}

Vec2 o_button::size() const { return box_size(text); }

void o_button::on_begin_step() {
  if (is_long_press) {
    // Lifting or sliding off resets the count, so the frames must be consecutive. After firing it
    // restarts from 0, so a press held for 90 frames fires twice.
    press_progress_ = pointer().is_held && is_under_pointer() ? press_progress_ + 1 : 0;
    if (press_progress_ < kLongPressFrames) return;
    press_progress_ = 0;
    is_clicked = true;
  } else if (pointer().is_released && is_under_pointer()) {
    is_clicked = true;
    consume_release();
  }
}

void o_button::on_draw() {
  const Rect area = box();
  draw_box(area, text);
  if (press_progress_ == 0) return;
  const Vec2 top_middle{area.centre().x, area.y};
  draw_disc(top_middle, kProgressRadius, core::color_black);
  draw_disc(top_middle, kProgressGrowth * press_progress_, kLightGrey);
}

Vec2 o_text_button::size() const { return box_size(shown_text()); }

void o_text_button::on_begin_step() {
  // Only the id of the latest dialog is kept, so an answer to an earlier one no longer matches.
  if (pointer().is_released && is_under_pointer()) input_ = platform::dialogs().ask_text("", "");
}

void o_text_button::on_event(const platform::DialogAnswer& answer) {
  // An unset id equals no answer's id. A missing or empty answer leaves the old value in place.
  if (answer.id == input_ && answer.text && !answer.text->empty()) text = *answer.text;
}

void o_text_button::on_draw() { draw_box(box(), shown_text()); }

Vec2 o_radio_button::size() const { return {2 * kToggleRadius + text_width(text, core::f_widget), 2 * kToggleRadius}; }

void o_radio_button::on_begin_step() {
  if (!pointer().is_released || !is_under_pointer()) return;
  is_true = !is_true;
  is_clicked = true;
}

void o_radio_button::on_draw() {
  constexpr double kRimWidth = 3;
  const Vec2 centre = position + Vec2(kToggleRadius, kToggleRadius);
  // The disc ends at 12, where the rim of 3 begins, so the two translucent shapes do not overlap
  // and darken each other.
  draw_disc(centre, kToggleRadius - kRimWidth, {kLightGrey, kBoxAlpha});
  draw_ring(centre, kToggleRadius - kRimWidth, kToggleRadius, {core::color_gray, kBoxAlpha});
  if (is_true) draw_disc(centre, kToggleDotRadius, kBlack);
  draw_text(text, centre + Vec2(kToggleRadius + kToggleLabelGap, 0), {.font = core::f_widget, .anchor = Anchor::left});
}

o_button& ui_button_create(Vec2 position, std::string text) {
  return create<o_button>(kButtonDepth, position, std::move(text));
}

o_text_button& ui_text_button_create(Vec2 position, std::string prefix, std::string value, std::string suffix) {
  return create<o_text_button>(kFieldDepth, position, std::move(prefix), std::move(value), std::move(suffix));
}

o_radio_button& ui_radio_button_create(Vec2 position, std::string text, bool is_true) {
  return create<o_radio_button>(kFieldDepth, position, std::move(text), is_true);
}

}  // namespace shell
