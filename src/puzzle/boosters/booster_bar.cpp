/*
 * Draws the booster bar and turns presses and releases on it into calls on the level's Boosters,
 * which holds the armed choice. Each end step places the badges, checks for a cancel, then handles
 * presses and moves the progress values; drawing reads the results. Counts come from the wallet,
 * except that the booster that bounced last shows a number running up to the wallet's. The tweens
 * write straight into the badge and bounce fields.
 */
#include "puzzle/boosters/booster_bar.h"

#include <cmath>

#include "core/display.h"
#include "core/vibration.h"
#include "localisation/interface_text.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/hud/hint.h"
#include "puzzle/hud/top_bar.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/world.h"
#include "shell/booster_badge.h"

namespace puzzle {
using namespace runtime;
using core::BoosterType;
namespace {

constexpr double kBarHeight = 110;
constexpr double kProgressPerFrame = 0.045;

// Looked up by booster, so the order of the texts has to follow the enumerators.
constexpr PerBooster<std::string_view> kHints{
    {"%game_booster_hint_shuffle%", "%game_booster_hint_shot%", "%game_booster_hint_color_hit%"}};
constexpr Color kHintColor = color_hex(0x716E6E);

constexpr Sprite kCancelMark{"s_ui_booster_cancel"};
constexpr double kCancelMarkScale = 0.48;
constexpr double kCancelReachUp = 70;

constexpr double kBadgeRise = 83;
constexpr double kBadgeRadius = shell::kBoosterCircleSize / 2;
constexpr double kBadgeSpacing = 133;
constexpr double kBadgeSlide = 0.1;
// What a fully raised badge gains.
constexpr double kLift = 9;
constexpr double kCircleGrowth = 0.2;
constexpr double kIconGrowth = 0.4;

constexpr double kSpringSeconds = 0.5;
constexpr double kBounceDelay = 0.3;
constexpr double kBounceHeight = 0.92;
constexpr double kBounceUpSeconds = 0.16;
constexpr double kBounceDownSeconds = 0.5;
constexpr double kCountRunSeconds = 0.65;

double safe_bottom() { return core::view_h() - core::screen_shift_bottom(); }
double bar_top() { return safe_bottom() - kBarHeight; }
double badge_y() { return safe_bottom() - kBadgeRise; }

}  // namespace

o_booster_bar::o_booster_bar(o_dots_core& level) : BoardObject(level.board), level_(level) {}

void o_booster_bar::on_create() {
  for (const BoosterType booster : core::kBoosterTypes) {
    badges_[booster].hint = localisation::language_interface_get_string(kHints[booster]);
  }
  // Gives badges of boosters that are already unlocked their place before the first end step.
  place_badges();
}

void o_booster_bar::spring_in(BoosterType booster) {
  tween(*this, badges_[booster].scale, 1, kSpringSeconds, {Ease::back_out});
}

void o_booster_bar::bounce(BoosterType booster) {
  // Read before the fields below change, because shown_count uses them: a second bounce during a
  // run carries on from the number on screen. It also has to happen before the wallet grows, or
  // there would be nothing to count.
  bounce_.count_before = shown_count(booster);
  bounce_.booster = booster;
  // During the delay the run stays at 0, so the old count remains visible though the wallet may
  // already hold more.
  bounce_.count_run = 0;
  // Two jumps at once would both write the height. The new one starts from wherever the old one
  // left it.
  bounce_.jump.stop();
  bounce_.jump = tween(*this, bounce_.height, kBounceHeight, kBounceUpSeconds, {Ease::quad_out, kBounceDelay})
                     .then(bounce_.height, 0, kBounceDownSeconds, {Ease::quint_out});
  bounce_.counting.stop();
  bounce_.counting = tween(*this, bounce_.count_run, 1, kCountRunSeconds, {Ease::quint_out, kBounceDelay});
}

std::optional<Vec2> o_booster_bar::badge_centre(BoosterType booster) const {
  const std::optional<double>& x = badges_[booster].x;
  return x ? std::optional(Vec2{*x, badge_y()}) : std::nullopt;
}

int o_booster_bar::shown_count(BoosterType booster) const {
  // With 2 before, 5 owned and a run of 0.4, the lerp gives 3.2 and the badge shows 3. At a run of
  // 1 it gives the owned number, so the booster need not be cleared after its bounce.
  const int owned = core::wallet().boosters(booster);
  return bounce_.booster == booster ? round_to_int(lerp(bounce_.count_before, owned, bounce_.count_run)) : owned;
}

// After the level's begin step, so a release on the board's last row is a use before it could be a cancel.
void o_booster_bar::on_end_step() {
  // Runs first so that a booster unlocked since the last step has a centre for the loop below.
  place_badges();
  step_cancel();
  for (const BoosterType booster : core::kBoosterTypes) {
    if (const auto centre = badge_centre(booster)) step_badge(booster, *centre);
  }
}

// A new badge starts at its place; the others slide aside.
void o_booster_bar::place_badges() {
  const auto count = static_cast<double>(std::ranges::count(core::wallet().player_is_booster_unlocked, true));
  // Centres the row. In a view 750 wide, two badges aim for 308.5 and 441.5; when a third joins,
  // the places become 242, 375 and 508.
  double target = (core::view_w() - (count - 1) * kBadgeSpacing) / 2;
  for (const BoosterType booster : core::kBoosterTypes) {
    if (!core::wallet().is_unlocked(booster)) continue;
    std::optional<double>& x = badges_[booster].x;
    // A badge without a place starts from its target, so the lerp leaves it there. The others
    // cover a tenth of the remaining way each step: from 308.5 towards 242, the first goes to
    // 301.85.
    x = lerp(x.value_or(target), target, kBadgeSlide);
    target += kBadgeSpacing;
  }
}

// Halfway between the board and the bar, rounded down to a whole coordinate.
double o_booster_bar::cancel_mark_y() const { return std::floor((board.layout.bottom() + bar_top()) / 2); }

void o_booster_bar::step_cancel() {
  cancel_progress_ = approach(cancel_progress_, level_.boosters.selected() ? 1 : 0, kProgressPerFrame);
  // The band spans the whole width, from above the mark down to the top of the resting badges. A
  // release there with nothing armed has no effect, since put_away then only resets an empty
  // choice.
  const Rect band = Rect::corners({0, cancel_mark_y() - kCancelReachUp}, {core::view_w(), badge_y() - kBadgeRadius});
  if (pointer().is_released && band.contains(pointer().position)) level_.boosters.put_away();
}

void o_booster_bar::step_badge(BoosterType booster, Vec2 centre) {
  Badge& badge = badges_[booster];
  // The reach shrinks with the scale, so a hidden badge at scale 0 cannot be pressed.
  const bool is_pressed = pointer().is_pressed && distance(pointer().position, centre) < kBadgeRadius * badge.scale;
  if (is_pressed && level_.is_waiting_for_player()) {
    core::vibration_tap();
    level_.boosters.toggle(booster);
  }
  // Read after the toggle, so the badge begins to rise or sink in the same step as the press.
  const bool is_armed = level_.boosters.selected() == booster;
  badge.pressing_progress = approach(badge.pressing_progress, is_armed ? 1 : 0, kProgressPerFrame);
}

void o_booster_bar::on_draw() {
  // Reaches the very bottom of the view, past the shifted edge from which the bar and badges are
  // measured.
  draw_rect(Rect::corners({0, bar_top()}, {core::view_w(), core::view_h()}), kBarColor);
  draw_sprite(kCancelMark, {std::floor(core::view_w() / 2), cancel_mark_y()},
              {.scale = kCancelMarkScale, .alpha = eased(Ease::quint_in, cancel_progress_)});
  for (const BoosterType booster : core::kBoosterTypes) {
    const auto centre = badge_centre(booster);
    if (centre && badges_[booster].scale > 0) draw_badge(booster, *centre);
  }
}

void o_booster_bar::draw_badge(BoosterType booster, Vec2 centre) const {
  const Badge& badge = badges_[booster];
  // Each badge fades its own hint, so two overlap for a while when the choice changes. Quint
  // easing keeps a hint faint until late: half the progress gives an alpha of about 0.03.
  draw_hint(badge.hint, board.layout, {.color = kHintColor, .alpha = eased(Ease::quint_in, badge.pressing_progress)});

  const double jump = bounce_.booster == booster ? bounce_.height : 0;
  // An armed badge that bounces adds both parts. At the peak that is 1 + 0.92 = 1.92, which lifts
  // it by about 17.3 and draws the circle at 1.384 times its size.
  const double raise = eased(Ease::back_in_out, badge.pressing_progress) + jump;
  const Vec2 lifted = centre - Vec2{0, kLift * raise};
  const double circle = shell::kBoosterCircleSize * badge.scale * (1 + kCircleGrowth * raise);
  const double icon = shell::kBoosterIconSize * badge.scale * (1 + kIconGrowth * raise);
  draw_sprite_stretched(shell::kBoosterCircle, Rect::around(lifted, {circle, circle}),
                        {.frame = level_.boosters.selected() == booster ? 1 : 0});
  draw_sprite_stretched(shell::booster_icons_for(booster), Rect::around(lifted, {icon, icon}),
                        {.frame = static_cast<int>(booster)});
  // Drawn at the resting centre, so the count stays put while the badge jumps.
  shell::draw_booster_stamp(centre, shown_count(booster), {.scale = badge.scale});
}

void dots_booster_bounce(BoosterType booster) {
  if (auto* bar = find<o_booster_bar>()) bar->bounce(booster);
}

}  // namespace puzzle
