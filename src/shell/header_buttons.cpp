/*
 * Turns pointer input into actions for the one or two buttons at the edges of a top bar, and
 * paints them. The owner keeps the buttons and calls the step and the draw with the same top edge,
 * or touches and picture drift apart. A press is remembered in the button itself, which both
 * colours it and lets a later release fire its action.
 */
#include "shell/header_buttons.h"

#include "core/fonts.h"
#include "core/palette.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/banners.h"
#include "shell/menu.h"
#include "shell/modal.h"
#include "shell/painters.h"
#include "shell/ports.h"
#include "shell/slide.h"

namespace shell {
using namespace runtime;

namespace {

constexpr Sprite kBackArrow{"s_ui_button_back"};
constexpr Sprite kHeart{"s_ui_heart"};

constexpr double kHitMargin = 90;
constexpr double kRightInset = 50;
constexpr double kArrowAdvance = 35;
constexpr double kHeartSize = 32;
constexpr double kHeartAdvance = 36;
constexpr double kAvatarSize = 75;
constexpr double kAvatarInset = 12;
constexpr double kShadowHeight = 6;
constexpr double kShadowAlpha = 0.4;
constexpr Color kSilver = color_hex(0xC0C0C0);

enum class Edge { left, right };

// A label that is still a key counts with the width of the key.
Rect hit_box(const HeaderButton& button, Edge edge, double top) {
  // The margin is added to the label's width alone: a label 80 wide gives a box of 170 from the
  // screen edge. An avatar without a label gets 90, enough for the picture, which spans 12 to 87.
  const double width = text_width(button.label, core::f_chat_bold) + kHitMargin;
  return {edge == Edge::left ? 0 : view_size().x - width, top, width, kHeaderHeight};
}

void step_button(HeaderButton& button, Edge edge, double top) {
  if (!button.is_active) return;
  const bool is_hit = hit_box(button, edge, top).contains(pointer().position) && !is_ui_transition_in_progress();
  if (is_hit && pointer().is_pressed) {
    button.is_pressed = true;
    core::vibration_tap();
  }
  // A release fires only if the press began on this button too. The flag has to be read here,
  // before the next line clears it for a pointer that is no longer held.
  const bool is_fired = is_hit && pointer().is_released && button.is_pressed;
  if (!pointer().is_held) button.is_pressed = false;
  if (!is_fired) return;
  consume_release();
  // Last, since the action may replace the button.
  button.action();
}

Color color_of(const HeaderButton& button) {
  if (button.tint == HeaderTint::accent) return button.is_pressed ? kSilver : core::color_fang;
  return button.is_pressed ? core::color_gray : kWhite;
}

void draw_button(const HeaderButton& button, Edge edge, double middle, double alpha) {
  const bool is_left = edge == Edge::left;
  const Color color = color_of(button);
  if (button.avatar) {
    // The avatar is centred on the middle of the bar and returns early, so icon and label are
    // skipped.
    const double x = is_left ? kAvatarInset : view_size().x - kAvatarInset - kAvatarSize;
    ui_draw_avatar(button.avatar, {x, middle - kAvatarSize / 2, kAvatarSize, kAvatarSize}, color, alpha);
    return;
  }
  // The anchor starts at the inset, and an icon pushes it on to make room for the label. On the
  // left, a label after the back arrow begins at 30 + 35 = 65.
  Vec2 anchor{is_left ? kHeaderLeftInset : view_size().x - kRightInset, middle};
  if (button.icon == HeaderIcon::back_arrow) {
    draw_sprite(kBackArrow, anchor, {.color = color, .alpha = alpha});
    anchor.x += kArrowAdvance;
  } else if (button.icon == HeaderIcon::heart) {
    draw_sprite_stretched(kHeart, {anchor.x, middle - 1 - kHeartSize / 2, kHeartSize, kHeartSize},
                          {.color = color, .alpha = alpha});
    anchor.x += kHeartAdvance;
  }
  draw_text(
      localisation::language_interface_get_string(button.label), anchor,
      {.font = core::f_chat_bold, .color = color, .alpha = alpha, .anchor = is_left ? Anchor::left : Anchor::right});
}

}  // namespace

void ui_header_button_step(HeaderButtons& buttons, const Object& owner, double top) {
  // The owner is left out of the modal check, so a modal screen's own header still works while any
  // other modal blocks it.
  if (is_pop_up_showed(&owner) || ports().is_ads_control_lock() || is_under_banner(pointer().position)) return;
  if (buttons.left) step_button(*buttons.left, Edge::left, top);
  if (buttons.right) step_button(*buttons.right, Edge::right, top);
}

void ui_header_button_draw(const HeaderButtons& buttons, double top, double bar_height, double alpha) {
  const double middle = top + bar_height / 2;
  if (buttons.left) draw_button(*buttons.left, Edge::left, middle, alpha);
  if (buttons.right) draw_button(*buttons.right, Edge::right, middle, alpha);
}

void draw_top_bar(double alpha) {
  // The bar starts at 0 and not below the safe inset, so the inset is painted as well.
  draw_rect({0, 0, view_size().x, menu_top_height()}, {core::color_chat_bar_bg.current(), alpha});
  draw_shadow_line(menu_top_height(), kShadowHeight, kShadowAlpha * alpha);
}

}  // namespace shell
