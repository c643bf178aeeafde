/*
 * Lays out twelve keys on a panel that rises from the bottom edge, turns a press into a character
 * and draws the result. Touch and drawing both take key positions from key_centre, which follows
 * top(), so they agree while the panel is still moving. pressed_button_ ties a press to one key
 * until the finger lifts.
 */
#include "messenger/contacts/contact_keypad.h"

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "messenger/calls/dial_pad.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"

namespace messenger {
using namespace runtime;

namespace {

constexpr Sprite kSearchIcon{"s_ui_search"};
constexpr Color kPanelColor = color_hex(0xDCDCE6);
constexpr Color kPanelEdgeColor = color_hex(0xC3C4D0);

constexpr int kColumns = 6;
constexpr double kPanelHeight = 220;
constexpr double kPanelMargin = 25;
constexpr double kKeyGap = 15;
// Two rows, two margins and one gap fill the panel: (220 - 50 - 15) / 2 = 77.5.
constexpr double kKeySize = (kPanelHeight - 2 * kPanelMargin - kKeyGap) / 2;
constexpr double kKeyCornerRadius = 12;
constexpr double kIconHeight = 0.3 * kKeySize;
constexpr double kDigitScale = 1.25;
constexpr double kPressRate = 3.5;

void draw_icon(Sprite icon, int frame, Vec2 centre, Color color) {
  draw_sprite(icon, centre, {.frame = frame, .scale = kIconHeight / sprite_size(icon).y, .color = color});
}

}  // namespace

std::optional<char> ContactKeypad::step(bool is_locked) {
  if (!pointer().is_held) pressed_button_.reset();
  std::optional<char> typed;
  for (std::size_t index = 0; index < kKeys.size(); ++index) {
    const bool is_touched = is_pointer_within(key_centre(index), kKeySize / 2);
    // One press types one character, even if the finger then slides over other keys. The lock
    // refuses new keys but lets a key that is already down finish its animation.
    if (is_touched && pointer().is_pressed && !pressed_button_ && !is_locked) {
      pressed_button_ = index;
      typed = kKeys[index];
      core::vibration_tap();
    }
    // A pressed key that the finger has slid off does neither: it keeps its progress until the
    // finger returns or lifts.
    if (pressed_button_ != index) {
      progress_[index].relax();
    } else if (is_touched) {
      progress_[index].press(kPressRate);
    }
  }
  return typed;
}

double ContactKeypad::top() const { return core::view_h() - rise * (kPanelHeight + core::screen_shift_bottom()); }

Vec2 ContactKeypad::key_centre(std::size_t index) const {
  // Integer division gives the row. Index 8 is column 2 of row 1, so it sits 0.5 steps left of the
  // middle and one step down, a step being 92.5.
  const Vec2 steps = Vec2{index % kColumns, index / kColumns} - Vec2{(kColumns - 1) / 2.0, 0};
  return Vec2{core::view_w() / 2, top() + kPanelMargin + kKeySize / 2} + steps * (kKeySize + kKeyGap);
}

void ContactKeypad::draw() const {
  draw_rect(Rect::corners({0, top()}, {core::view_w(), core::view_h()}), kPanelColor);
  draw_rect({0, top(), core::view_w(), 1}, kPanelEdgeColor);
  for (std::size_t index = 0; index < kKeys.size(); ++index) draw_key(index);
}

void ContactKeypad::draw_key(std::size_t index) const {
  const char key = kKeys[index];
  const PressProgress& progress = progress_[index];
  const Vec2 centre = key_centre(index);
  const Rect box = Rect::around(centre, {kKeySize, kKeySize});
  if (key == kSearch) {
    draw_rounded_rect(box, kKeyCornerRadius, progress.blend(core::color_fang, kWhite));
    draw_icon(kSearchIcon, 0, centre, progress.blend(kWhite, kBlack));
    return;
  }
  draw_rounded_rect(box, kKeyCornerRadius, progress.blend(kWhite, core::color_gray));
  // Ink and box blend together, black on white at one end and white on gray at the other, so the
  // symbol stays readable.
  const Color ink = progress.blend(kBlack, kWhite);
  if (key == kDelete) {
    draw_icon(kDeleteIcon, 1, centre, ink);
  } else {
    draw_text(std::string(1, key), centre,
              {.font = core::f_chat, .color = ink, .anchor = Anchor::centre, .scale = kDigitScale});
  }
}

}  // namespace messenger
