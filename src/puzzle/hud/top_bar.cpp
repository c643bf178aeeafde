/*
 * Draws the header from the board's goals and turns, reading them anew at each draw. The only
 * state it changes is how far each met goal has faded: on_end_step moves that value towards 1, and
 * draw_goal derives from it both the icon's fading and the check mark's growth. The turns counter
 * takes its colour and part of its scale from the pulse, which the bar only reads.
 */
#include "puzzle/hud/top_bar.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "localisation/language.h"
#include "puzzle/board/sprites.h"
#include "puzzle/flow/turn_end.h"
#include "runtime/draw.h"
#include "runtime/maths.h"
#include "runtime/text.h"
#include "shell/header_buttons.h"
#include "shell/painters.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kShadowHeight = 6;
constexpr double kShadowAlpha = 0.24;

constexpr Sprite kDoneDisc{"s_dot_2"};
constexpr Sprite kDoneCheck{"s_ui_goal_complete"};
constexpr Color kDoneDiscColor = color_hex(0xD0D0D0);
constexpr double kDoneMarkScale = 1.07;
constexpr double kGoalsWidth = 400;
constexpr double kGoalY = 39;
constexpr double kGoalFadePerFrame = 0.3;
constexpr double kCountDrop = kCellSpacing / 3;
constexpr double kCountScale = 1.2;
constexpr double kCountGap = 12;

constexpr Sprite kMovesCaption{"s_ui_moves"};
constexpr Color kTurnsBoxColor = color_hex(0xEAEAEA);
constexpr double kTurnsBoxWidth = 100;
constexpr double kTurnsMargin = 8;
constexpr double kTurnsY = 42;
constexpr double kTurnsScale = 0.98;
constexpr double kCaptionY = 67;
constexpr double kCaptionScale = 0.6;
constexpr double kCaptionAlpha = 0.86;

// Art that fills its cell is shown smaller, to stay clear of the count beneath it.
double icon_scale(goal_key goal) {
  if (is_color_goal(goal) || goal == goal_key::flask_dot) return 1;
  return is_pacman_color_goal(goal) ? 0.85 : 0.72;
}

Rect square_around(Vec2 centre, double side) { return Rect::around(centre, {side, side}); }

int moves_sprite_index() {
  const int language = localisation::language_get_index();
  // The caption's frames are indexed by language, and a language beyond the last frame gets frame
  // 0. With 3 frames, languages 0 to 2 have their own and language 3 shows the first.
  return language < sprite_frames(kMovesCaption) ? language : 0;
}

}  // namespace

// Includes the screen's top shift: the bar's background starts at the very top of the screen,
// while its contents are moved down by that shift.
double top_bar_bottom() { return core::screen_shift_top() + shell::kHeaderHeight; }

void o_level_top_bar::on_end_step() {
  for (const goal_key goal : board.goals.list()) {
    // Only the value of a met goal moves, and nothing here brings it down again.
    if (board.goals.is_done(goal)) goal_fade_[goal] = approach(goal_fade_[goal], 1, kGoalFadePerFrame);
  }
}

void o_level_top_bar::on_draw() {
  // The order matters: the turns box covers the right end of the bar's background, and the shadow,
  // the button and the goals go over both.
  draw_rect({0, 0, core::view_w(), top_bar_bottom()}, kBarColor);
  draw_rect({core::view_w() - kTurnsBoxWidth, 0, kTurnsBoxWidth, top_bar_bottom()}, kTurnsBoxColor);
  shell::draw_shadow_line(top_bar_bottom(), kShadowHeight, kShadowAlpha);
  shell::ui_header_button_draw(buttons_, core::screen_shift_top());

  double left = (core::view_w() - kGoalsWidth) / 2;
  for (const goal_key goal : board.goals.list()) {
    // The goals share a strip 400 wide in the middle of the screen. Four goals get 100 each, and
    // the first is centred 50 from the strip's left edge. With no goals the loop does not run, so
    // there is no division by zero.
    const double width = kGoalsWidth / static_cast<double>(board.goals.list().size());
    draw_goal(goal, left + width / 2, width);
    left += width;
  }
  draw_turns();
}

void o_level_top_bar::draw_goal(goal_key goal, double x, double width) const {
  const Vec2 centre{x, core::screen_shift_top() + kGoalY};
  // An icon is at most as large as a cell, and gets smaller when there are so many goals that a
  // share is narrower than that.
  const double size = std::min(kCellSpacing, width);
  // The cube makes the icon and its count go quickly: a fade of 0.3 leaves an alpha of 0.343, and
  // one of 0.6 leaves 0.064. An unmet goal has a fade of 0 and is drawn in full.
  const double alpha = std::pow(1 - goal_fade_[goal], 3);

  if (alpha > 0) {
    const GoalIcon icon = dots_goal_icon(goal);
    draw_sprite_stretched(icon.sprite, square_around(centre, size * icon_scale(goal)),
                          {.color = icon.color, .alpha = alpha});
    const std::string count = fmt::format("{} / {}", board.goals.progress(goal), board.goals.target(goal));
    // The count is enlarged by 1.2, so the width it must fit is divided by 1.2 first. For a share
    // 100 wide, that is 88 / 1.2, about 73.3 before scaling, and 88 on the screen.
    draw_text(count, centre + Vec2{0, kCountDrop},
              {.font = core::f_counter,
               .color = core::color_black,
               .alpha = alpha,
               .anchor = Anchor::top,
               .scale = kCountScale * scale_to_fit(count, core::f_counter, (width - kCountGap) / kCountScale)});
  }

  // Growth runs against the same alpha, so the mark can spring in while the icon is still fading.
  // The elastic curve swings below 0 on its way to 1, and the test skips those frames, in which
  // the mark would have a negative size.
  if (const double growth = eased(Ease::elastic_in, 1 - alpha); growth > 0) {
    const Rect mark = square_around(centre, kDoneMarkScale * size * growth);
    draw_sprite_stretched(kDoneDisc, mark, {.color = kDoneDiscColor});
    draw_sprite_stretched(kDoneCheck, mark);
  }
}

void o_level_top_bar::draw_turns() const {
  const Vec2 top{core::view_w() - kTurnsBoxWidth / 2, core::screen_shift_top()};
  const std::string turns = std::to_string(board.goals.remain_turns());
  // The fit is worked out without the pulse, which is multiplied in afterwards; otherwise the fit
  // could cancel out the beat of a wide number.
  const double fit = scale_to_fit(turns, core::f_display_thin_big, kTurnsBoxWidth - 2 * kTurnsMargin);
  draw_text(turns, top + Vec2{0, kTurnsY},
            {.font = core::f_display_thin_big,
             .color = pulse_.is_enabled() ? core::color_red : core::color_black,
             .anchor = Anchor::centre,
             .scale = kTurnsScale * fit * pulse_.scale()});
  draw_sprite(
      kMovesCaption, top + Vec2{0, kCaptionY},
      {.frame = moves_sprite_index(), .scale = kCaptionScale, .color = core::color_black, .alpha = kCaptionAlpha});
}

}  // namespace puzzle
