/*
 * Keeps one scroll value for the whole strip and derives the place of each page from it. A drag
 * sets the scroll directly; otherwise it eases toward the target of the current group, so turning
 * a page only means changing that group. Within a step the arrows are tried before the drag, and
 * an arrow that has the finger keeps a drag from starting.
 */
#include "economy/map/pager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/display.h"
#include "core/numbers.h"
#include "economy/level_progress.h"
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/sprite.h"
#include "shell/menu.h"

namespace economy {
using namespace runtime;

namespace {

constexpr Sprite kArrowButton{"s_ui_game_button"};
// Frame 0 points right, frame 1 left.
constexpr Sprite kArrow{"s_ui_game_arrow"};

// Each step leaves 0.88 of the distance, so a full page needs 19 steps to come within a tenth and
// 31 to come within a fiftieth.
constexpr double kScrollEasing = 0.12;
constexpr double kTurnDistance = 120;
constexpr double kTapDistance = 5;
// How far a page turn must have come before the arrows, and then dragging, work again.
constexpr double kArrowsReady = 0.9;
constexpr double kDragReady = 0.98;

constexpr double kArrowRadius = 37.5;
constexpr double kArrowMargin = 10;
constexpr double kPressSpeed = 0.3;
constexpr double kReleaseSpeed = 0.2;
constexpr Color kPressedArrow{180, 180, 180};

Vec2 arrow_centre(int group_step) {
  const double inset = kArrowMargin + kArrowRadius;
  return {group_step < 0 ? inset : core::view_w() - inset, core::view_h() / 2};
}

// Checked at each step, not just at the press. A finger that slides onto a menu bar lets the strip
// ease back, and takes hold again on its return, because the grip lasts as long as the finger is
// held.
bool is_finger_between_bars() {
  return core::in_range(pointer().position.y, shell::menu_top_height(), core::view_h() - shell::menu_bottom_height());
}

bool is_unlocked(int group) { return group >= 0 && group <= level_progress().newest_group(); }

}  // namespace

// A negative stored group opens page 0. Setting the scroll to its target shows the page without a
// slide.
void Pager::open() {
  current_level_group_ = std::max(level_progress().selected_level_group, 0);
  scroll_ = scroll_target();
}

void Pager::game_switch_level_group(int group) {
  if (!is_unlocked(group)) return;
  current_level_group_ = group;
  game_select_level_group(group);
}

void Pager::step(bool is_control_available) {
  is_pointing_ = false;
  // Until a turn by arrow has nearly arrived, the strip cannot be dragged and no cell can be
  // pointed at.
  if (scroll_progress() > kDragReady) is_turning_by_arrow_ = false;
  const bool is_on_arrow = step_arrows(is_control_available);
  const bool may_drag = is_control_available && !is_on_arrow && !is_turning_by_arrow_ && is_finger_between_bars();
  const bool is_dragging = may_drag && step_drag();
  // Dropped only after step_drag(), which still needs the grip at the release to measure the drag.
  if (!pointer().is_held) grip_.reset();
  if (!is_dragging) scroll_ = lerp(scroll_, scroll_target(), kScrollEasing);
}

bool Pager::is_shown(const Arrow& arrow) const { return is_unlocked(current_level_group_ + arrow.group_step); }

bool Pager::step_arrows(bool is_control_available) {
  // Right after a turn the progress is near 0, so a quick second tap does nothing until the page
  // has almost come.
  const bool is_ready = is_control_available && scroll_progress() > kArrowsReady;
  bool has_finger = false;
  for (Arrow& arrow : arrows_) {
    const bool is_hit =
        is_ready && is_shown(arrow) && distance(pointer().position, arrow_centre(arrow.group_step)) <= kArrowRadius;
    const bool is_held = is_hit && pointer().is_held;
    arrow.pressing_progress = approach(arrow.pressing_progress, is_held ? 1 : 0, is_held ? kPressSpeed : kReleaseSpeed);
    if (is_hit && pointer().is_released) {
      game_switch_level_group(current_level_group_ + arrow.group_step);
      is_turning_by_arrow_ = true;
    }
    has_finger = has_finger || is_held;
  }
  return has_finger;
}

// Moving the finger from 300 to 150 gives a distance of 150, over 120, so the release turns one
// page forward; from 300 to 200 the strip eases back. Under 5 it counts as pointing, on the
// release step too, which is how a tap reaches a cell.
bool Pager::step_drag() {
  if (pointer().is_pressed) grip_ = Grip{pointer().position.x, scroll_};
  if (!grip_) return false;
  const double dragged = drag_distance();
  is_pointing_ = std::abs(dragged) < kTapDistance;
  if (pointer().is_held) scroll_ = grip_->scroll - dragged;
  if (pointer().is_released && std::abs(dragged) > kTurnDistance) {
    game_switch_level_group(current_level_group_ + sign(dragged));
  }
  return pointer().is_held;
}

double Pager::scroll_target() const { return -current_level_group_ * core::view_w(); }

// It is 1 at rest, 0 a whole page away and negative beyond that.
double Pager::scroll_progress() const { return 1 - std::abs(scroll_ - scroll_target()) / core::view_w(); }

// Positive when the strip has been moved to the left.
double Pager::drag_distance() const { return grip_ ? grip_->finger_x - pointer().position.x : 0; }

// With a view width of 400 and a scroll of -800, page 2 is at -800 + 1000 = 200, the middle of the
// view.
double Pager::page_x(int group) const { return scroll_ + (group + 0.5) * core::view_w(); }

std::vector<int> Pager::groups_in_view() const {
  std::vector<int> groups;
  for (int group = current_level_group_ - 1; group <= current_level_group_ + 1; ++group) {
    // The easing never quite arrives, so a neighbour counts only from its first whole pixel.
    const bool is_in_view = std::abs(page_x(group) - core::view_w() / 2) <= core::view_w() - 1;
    if (is_unlocked(group) && is_in_view) groups.push_back(group);
  }
  return groups;
}

void Pager::draw_arrows() const {
  for (const Arrow& arrow : arrows_) {
    if (!is_shown(arrow)) continue;
    const Vec2 centre = arrow_centre(arrow.group_step);
    draw_sprite(kArrowButton, centre, {.color = mix(kWhite, kPressedArrow, arrow.pressing_progress)});
    draw_sprite(kArrow, centre,
                {.frame = arrow.group_step < 0 ? 1 : 0, .color = mix(kBlack, kWhite, arrow.pressing_progress)});
  }
}

std::string Pager::debug_readout() const {
  const int newest = level_progress().newest_group();
  // While the strip is held, this plus the finger's x gives the scroll.
  const double scroll_offset = grip_ ? grip_->scroll - grip_->finger_x : 0;
  return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} {:.0f}\n{} / {}\n{}\n{:.2f}\nLAST_LEVEL_GROUP: {}", scroll_,
                     scroll_offset, scroll_target(), pointer().position.x, drag_distance(), current_level_group_,
                     newest, round_to_int(-scroll_ / core::view_w()), scroll_progress(), newest);
}

}  // namespace economy
