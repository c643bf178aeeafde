/*
 * Lays out and draws the parts of the reward wheel. wheel_scale() fits the wheel sprite to the
 * view's width, and the sectors, the hub and the tap box take their sizes from it and their places
 * from wheel_centre(), so they stay together on any screen. Nothing is kept between calls: the
 * caller passes jumps, fades and the lit sector, while the countdown and the boosters come from
 * the timers and the wallet.
 */
#include "economy/wheel/wheel_drawing.h"

#include <algorithm>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "core/timers.h"
#include "economy/wheel/running_light.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "runtime/text.h"

namespace economy {
using namespace runtime;

namespace {

constexpr Sprite kWheel{"s_ui_reward_wheel"};
// Points right from the wheel's centre; frame 1 is lit.
constexpr Sprite kSector{"s_ui_reward_branch"};
constexpr Sprite kSpinButton{"s_ui_reward_spin"};

constexpr double kWheelTop = 230;
constexpr double kWheelWidthShare = 0.95;
constexpr double kFirstSectorAngle = 120;
constexpr double kPrizeRadius = 172;
constexpr double kPrizeSide = 76;
constexpr double kHubPrizeSide = 124;
constexpr Vec2 kSpinButtonSize{223, 125};
constexpr double kDimmedAlpha = 0.2;
constexpr double kCountdownScale = 1.4;

constexpr double kDescriptionDrop = 100;
constexpr double kDescriptionMargins = 100;
constexpr double kBoosterSpacing = 133;
constexpr double kBoosterDrop = 88;

double wheel_scale() { return kWheelWidthShare * core::view_w() / sprite_size(kWheel).x / core::scale_factor(); }

double wheel_half_height() { return sprite_size(kWheel).y * wheel_scale() / 2; }

}  // namespace

Vec2 wheel_centre() { return {core::view_w() / 2, core::screen_shift_top() + kWheelTop + wheel_half_height()}; }

// The button's jump is left out, so the tap box keeps its size while the picture swells.
Rect spin_button_box() { return Rect::around(wheel_centre(), kSpinButtonSize * wheel_scale()); }

void draw_wheel(std::optional<int> lit_sector) {
  const Vec2 centre = wheel_centre();
  const double scale = wheel_scale();
  draw_sprite(kWheel, centre, {.scale = scale});
  for (int sector = 0; sector < kSectorCount; ++sector) {
    // Angles grow anticlockwise, so subtracting counts the sectors clockwise: sector 0 stands at
    // 120, the upper left, 1 at 60, 2 at 0 and 5 at -180, the left.
    const double angle = kFirstSectorAngle - sector * kSectorDegrees;
    // An empty lit_sector equals no sector, so the whole wheel is then drawn unlit.
    draw_sprite(kSector, centre, {.frame = sector == lit_sector ? 1 : 0, .scale = scale, .angle = angle});
    wheel_prize_icon(sector).draw(centre + polar(kPrizeRadius * scale, angle), kPrizeSide * scale);
  }
}

void draw_spin_button(double scale) { draw_sprite(kSpinButton, wheel_centre(), {.scale = wheel_scale() * scale}); }

void draw_dimmed_spin_button() {
  draw_sprite(kSpinButton, wheel_centre(),
              {.frame = 1, .scale = wheel_scale(), .color = kBlack, .alpha = kDimmedAlpha});
}

void draw_hub_prize(int sector, double scale, double alpha) {
  wheel_prize_icon(sector).draw(wheel_centre(), kHubPrizeSide * wheel_scale() * scale, alpha);
}

void draw_hub_countdown(double alpha) {
  draw_text(localisation::countdown_hh_mm_ss(core::timers().reward_cooldown.get()), wheel_centre(),
            {.font = core::f_mono,
             .color = core::color_fang,
             .alpha = alpha,
             .anchor = Anchor::centre,
             .scale = kCountdownScale});
}

// The text is anchored by its middle, so a longer one grows upwards as well as downwards from a
// point 100 below the wheel.
void draw_wheel_description(std::string_view key) {
  draw_text(localisation::language_interface_get_string(key),
            wheel_centre() + Vec2(0, wheel_half_height() + kDescriptionDrop),
            {.font = core::f_chat, .anchor = Anchor::centre, .wrap = core::view_w() - kDescriptionMargins});
}

void draw_unlocked_boosters() {
  const core::Wallet& wallet = core::wallet();
  const auto count = static_cast<double>(std::ranges::count(wallet.player_is_booster_unlocked, true));
  // Centres the row: two boosters start 66.5 left of the middle, three start 133 left of it. The
  // count must agree with the unlock test in the loop, or the row would stand off centre.
  Vec2 top{core::view_w() / 2 - (count - 1) * kBoosterSpacing / 2,
           (core::view_h() + wheel_centre().y) / 2 + kBoosterDrop};
  for (const core::BoosterType booster : core::kBoosterTypes) {
    if (!wallet.is_unlocked(booster)) continue;
    shell::ui_draw_booster(top, booster, wallet.boosters(booster), {.is_plus_for_zero = false});
    top.x += kBoosterSpacing;
  }
}

}  // namespace economy
