/*
 * Draws the goal text under a map page and, for the newest group, a progress bar with a
 * percentage. open() sets the shown percentage directly, step() then moves it towards the current
 * one, and draw() only reads it. Both animations advance by calls to step(), so their speed
 * depends on it running once a frame.
 */
#include "economy/map/goal_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/display.h"
#include "core/fonts.h"
#include "core/level_goal.h"
#include "core/palette.h"
#include "economy/level_progress.h"
#include "economy/map/group_texts.h"
#include "runtime/draw.h"
#include "runtime/maths.h"
#include "runtime/text.h"
#include "shell/menu.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr double kTextLift = 200;
constexpr double kTextMargins = 100;

constexpr Vec2 kBarSize{350, 3};
constexpr double kBarGap = 20;
constexpr double kShortestFill = 2;
constexpr double kBarEasing = 0.1;
constexpr Color kTrackColor{238, 238, 238};

constexpr double kPercentDrop = 60;
constexpr double kPercentScale = 0.85;
constexpr double kPulseGrowth = 0.2;
constexpr double kPulseFrames = 0.66 * kFramesPerSecond;

std::string goal_text(int group) {
  if (group == level_progress().newest_group()) return level_group_goal(group);
  // Older groups ask for full marks: 6 levels of 3 stars each, so 18 are needed for the completed
  // text.
  const bool is_complete = game_level_number_of_stars(group) == kStarsPerGroup;
  return language_interface_get_string(is_complete ? "%net_collect_all_stars_completed%"
                                                   : "%net_collect_all_stars_goal%");
}

}  // namespace

void GoalSection::open() { shown_percent_ = core::group_goal_percent(game_newest_group_stars()); }

void GoalSection::step(int stars) {
  // Covers a tenth of the remaining gap at each step: from 0 towards 50 it shows 5, then 9.5,
  // slowing as it gets near.
  shown_percent_ = lerp(shown_percent_, core::group_goal_percent(stars), kBarEasing);
  pulse_frames_left_ = approach(pulse_frames_left_, 0, 1);
}

void GoalSection::start_pulse() { pulse_frames_left_ = kPulseFrames; }

void GoalSection::draw(int group, double page_x) const {
  const double y = core::view_h() - shell::menu_bottom_height() - kTextLift;
  draw_text(goal_text(group), {page_x, y},
            {.font = core::f_chat, .anchor = Anchor::centre, .wrap = core::view_w() - kTextMargins});
  if (group == level_progress().newest_group()) draw_bar(page_x, y + line_height(core::f_chat) + kBarGap);
}

void GoalSection::draw_bar(double page_x, double top) const {
  const Vec2 corner{page_x - kBarSize.x / 2, top};
  // Half the goal fills 175 of the 350 wide bar. At 0 percent a stub of 2 remains, so the bar does
  // not look empty.
  const double fill = std::max(shown_percent_ / 100 * kBarSize.x, kShortestFill);
  draw_rect({corner, kBarSize}, kTrackColor);
  draw_rect({corner, {fill, kBarSize.y}}, core::color_fang);

  // Half a sine wave over the countdown: 0 when the pulse starts, 1 halfway, 0 again at the end.
  // The text therefore grows from 0.85 to 1.05 and returns without a jump, and with no pulse
  // running it stays at 0.85.
  const double pulse = std::sin(std::numbers::pi * pulse_frames_left_ / kPulseFrames);
  draw_text(
      language_interface_get_string("%net_goal_completed%", round_to_int(shown_percent_)), {page_x, top + kPercentDrop},
      {.font = core::f_display_thin_big, .anchor = Anchor::centre, .scale = kPercentScale + kPulseGrowth * pulse});
}

}  // namespace economy
