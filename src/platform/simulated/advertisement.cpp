/*
 * Paints one moment of the simulated advertisement from the seconds played and its full length. It
 * holds no state: glow, steam, fading texts and countdown all follow from those numbers, so the
 * same arguments give the same picture. Later drawings cover earlier ones, from the gradient up to
 * the controls. The close button's place comes from advertisement_close_button, so the picture and
 * the rectangle given to callers agree.
 */
#include "platform/simulated/advertisement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw.h"
#include "runtime/ease.h"
#include "runtime/text.h"
#include "runtime/view.h"

namespace platform {
namespace {

using namespace runtime;

constexpr Color kNight = color_hex(0x1B2140);
constexpr Color kDawn = color_hex(0x6B4A5E);
constexpr Color kLamp = color_hex(0xF2B45A);
constexpr Color kCream = color_hex(0xFBF1DF);
constexpr Font kBrandFont{Face::bold, 52};
constexpr Font kSloganFont{Face::light, 30};
constexpr Font kSmallFont{Face::medium, 22};
constexpr double kControlRadius = 28;
constexpr double kControlInset = 60;

// Three wisps of small puffs that sway as they rise.
void draw_steam(Vec2 rim, double seconds) {
  constexpr int kPuffs = 60;
  constexpr double kHeight = 130;
  for (const double side : {-1, 0, 1}) {
    for (int i = 0; i < kPuffs; ++i) {
      const double rise = static_cast<double>(i) / kPuffs;
      // The puffs keep their heights; only the sideways wave travels. As seconds grow, the same
      // phase is found at a larger rise, which makes the steam seem to climb. The side shifts the
      // phase, so the three wisps do not move in step.
      const double sway = 11 * std::sin(7 * rise - 3 * seconds + side);
      // The opacity is 0 at the rim, 0.25 halfway up and nearly 0 at the top, so a wisp has no
      // hard ends.
      draw_disc(rim + Vec2{46 * side + sway, -22 - kHeight * rise}, 6, {kCream, rise * (1 - rise)});
    }
  }
}

void draw_cup(Vec2 rim) {
  draw_ring(rim + Vec2{104, 62}, 26, 42, kCream);
  draw_rounded_rect({rim - Vec2{100, 0}, {200, 150}}, {10, 10, 74, 74}, kCream);
  draw_line(rim + Vec2{-130, 168}, rim + Vec2{130, 168}, kCream, 14, Cap::round);
  // A crescent moon.
  draw_disc(rim + Vec2{0, 70}, 34, kDawn);
  // This smaller disc in the cup's own colour hides the upper right of the dark one and leaves a
  // crescent at the lower left. Where it reaches past the dark disc it lies on the cup and does
  // not show.
  draw_disc(rim + Vec2{15, 60}, 29, kCream);
}

void draw_countdown(Vec2 centre, double seconds_left, double length_seconds) {
  draw_disc(centre, kControlRadius, {kBlack, 0.35});
  // The arc shrinks with the time left: 10 of 30 seconds give 120 degrees. The length must be
  // above 0, as it is the divisor.
  draw_arc(centre, kControlRadius - 4, kControlRadius, 90, 360 * seconds_left / length_seconds, kWhite);
  // Rounded up, so 9.2 seconds show as 10, and 0 appears only when the time is over.
  draw_text(std::to_string(std::lround(std::ceil(seconds_left))), centre,
            {.font = kSmallFont, .color = kWhite, .anchor = Anchor::centre});
}

void draw_close_button(Vec2 centre) {
  draw_disc(centre, kControlRadius, {kBlack, 0.35});
  for (const Vec2 arm : {Vec2{9, 9}, Vec2{9, -9}}) draw_line(centre - arm, centre + arm, kWhite, 3, Cap::round);
}

}  // namespace

// The rectangle reaches beyond the drawn disc on every side and shares its centre.
Rect advertisement_close_button(Rect safe_view) {
  return Rect::around({safe_view.right() - kControlInset, safe_view.y + kControlInset},
                      Vec2{kControlRadius, kControlRadius} * 3);
}

void draw_advertisement(Rect safe_view, double seconds, double length_seconds) {
  const Vec2 middle = safe_view.centre() - Vec2{0, 110};
  draw_vertical_gradient(view_rect(), kNight, kDawn);
  // The seconds are the progress itself, so the glow reaches its full size after one second.
  const double glow = eased(Ease::back_out, seconds);
  for (const double radius : {270, 235, 200}) draw_disc(middle, radius * glow, {kLamp, 0.13});
  draw_steam(middle - Vec2{0, 30}, seconds);
  draw_cup(middle - Vec2{0, 30});

  draw_text("Third Shift Cocoa", middle + Vec2{0, 330},
            {.font = kBrandFont, .color = kCream, .alpha = std::min(seconds, 1.0), .anchor = Anchor::centre});
  // The slogan starts to show at 0.7 seconds and is full at 1.7. Without the clamp its opacity
  // would be negative before that.
  draw_text(
      "For cases that take all night.", middle + Vec2{0, 392},
      {.font = kSloganFont, .color = kLamp, .alpha = std::clamp(seconds - 0.7, 0.0, 1.0), .anchor = Anchor::centre});
  draw_text("Simulated advertisement", {middle.x, safe_view.bottom() - kControlInset},
            {.font = kSmallFont, .color = kCream, .alpha = 0.6, .anchor = Anchor::centre});

  draw_countdown(safe_view.position() + Vec2{kControlInset, kControlInset}, length_seconds - seconds, length_seconds);
  draw_close_button(advertisement_close_button(safe_view).centre());
}

}  // namespace platform
