/*
 * Takes a card from its hidden place down into view and back, then destroys it. show() starts the
 * slide and the waiting alarm. The alarm, or an early hide() through the same alarm, reverses that
 * slide, and its end destroys the banner. Drawing and hit tests both follow y_, the top of the
 * card's picture with its margin.
 */
#include "shell/banner.h"

#include "core/display.h"
#include "core/palette.h"
#include "runtime/input.h"
#include "runtime/sprite.h"
#include "runtime/view.h"

namespace shell {
using namespace runtime;

namespace {

constexpr Sprite kCard{"s_ui_banner"};
constexpr Sprite kCloseCross{"s_ui_close"};

constexpr double kWidth = 640;
// The card's picture has this margin round its body, for the shadow.
constexpr double kPadding = 12;
constexpr double kCloseInset = 45;
constexpr double kCardAlpha = 0.95;
constexpr double kSlideSeconds = 1;

}  // namespace

// Just above the screen, margins included: a height of 125 starts at -149.
Banner::Banner(const Look& look) : look_(look), y_(-(look.height + 2 * kPadding)) {}

void Banner::show() {
  visible = true;
  slide_ = tween(*this, y_, core::screen_shift_top(), kSlideSeconds, {Ease::quart_in_out});
  hide_alarm_.arm(look_.hide_frames);
  on_show();
}

void Banner::hide() {
  if (visible) {
    hide_alarm_.arm(1);
  } else {
    destroy();
  }
}

void Banner::slide_out() {
  // A second call while the card is already on its way up does nothing.
  if (!slide_.is_reversed()) slide_.on_finish({*this, &Banner::destroy}).reverse();
}

bool Banner::covers(Vec2 point) const {
  // Spans the whole width of the view, so a point beside the card counts too.
  return visible && Rect(0, 0, view_size().x, y_ + look_.height).contains(point);
}

Rect Banner::body() const {
  return {(view_size().x - kWidth) / 2 + kPadding, y_ + kPadding, kWidth - 2 * kPadding, look_.height};
}

Vec2 Banner::close_cross_centre() const {
  return {body().right() - kCloseInset - sprite_size(kCloseCross).x / 2, body().centre().y};
}

// Input is read this early so that no screen beneath sees a release that the banner takes.
void Banner::on_begin_step() {
  if (!visible || !pointer().is_released || !takes_input()) return;
  const Vec2 point = pointer().position;
  // The reach is twice the width of the picture, so a cross 30 wide answers up to 60 from its
  // centre. It is tested first, and then on_tap() is not called.
  const bool is_closed = distance(point, close_cross_centre()) <= 2 * sprite_size(kCloseCross).x;
  if (is_closed || (covers(point) && on_tap())) {
    hide();
    consume_release();
  }
}

void Banner::on_draw_gui() {
  draw_sprite(kCard, body().position() - Vec2(kPadding, kPadding), {.frame = look_.picture_frame, .alpha = kCardAlpha});
  draw_content(body());
  draw_sprite_stretched(kCloseCross, Rect::around(close_cross_centre(), sprite_size(kCloseCross)),
                        {.color = core::color_gray});
}

}  // namespace shell
