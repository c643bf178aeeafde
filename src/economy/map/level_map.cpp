/*
 * Runs the map screen: each step turns pages, finds the cell under the finger, hands a tap to
 * level_tap(), then steps the hack window and the goal bar. The pager must step before the cell
 * search, which reads the page positions and the pointing state it has just set. Drawing goes
 * through the groups in view and uses the cell selected in the last step. A hack, a star in flight
 * or a covered screen blocks input, but the pages still ease into place.
 */
#include "economy/map/level_map.h"

#include "core/debug.h"
#include "core/fonts.h"
#include "core/game_phase.h"
#include "core/palette.h"
#include "economy/map/corner_buttons.h"
#include "economy/map/level_play.h"
#include "economy/map/page.h"
#include "economy/map/star_effect.h"
#include "localisation/interface_text.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "services/ads.h"
#include "shell/pop_up.h"
#include "shell/slide.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

constexpr Vec2 kReadoutPosition{30, 550};

std::optional<level_slot> level_with_flying_stars() {
  const auto* effect = find<o_ui_reward_stars>();
  return effect ? std::optional(effect->level()) : std::nullopt;
}

// A star counts for the bar once it has landed.
int landed_stars_of_newest_group() {
  // The star is recorded before its effect is created, so the total is already one ahead: 5
  // recorded with one in flight gives 4.
  const auto flying = level_with_flying_stars();
  return game_newest_group_stars() - (flying && flying->group == level_progress().newest_group() ? 1 : 0);
}

bool is_screen_covered() {
  return services::is_ads_control_lock() || shell::is_pop_up_showed() || shell::is_ui_transition_in_progress();
}

}  // namespace

// An empty optional never equals a slot, so between levels this is false.
bool o_menu_game::is_playing_first_level() const { return played_level() == level_slot{0, 0}; }

Vec2 o_menu_game::first_level_position() const { return cell_centre(pager_.page_x(0), 0); }

void o_menu_game::on_create() {
  pager_.open();
  goal_.open();
  if (level_progress().number_of_unlocked_groups > 0 && !level_progress().is_group_hacked) {
    shell::ui_show_pop_up({.header = language_interface_get_string("%net_hack_pop_up_caption%"),
                           .body = language_interface_get_string("%net_hack_pop_up_body%"),
                           .choices = shell::ok_choice()});
  }
  debug_buttons_.create();
}

void o_menu_game::on_step() {
  visible = !core::is_in_mini_game();
  // Stepped before the early return, so the buttons also learn that the map is hidden.
  debug_buttons_.step(pager_, visible);
  selected_level_.reset();
  if (!visible) return;

  pager_.step(takes_input());
  if (const auto level = level_under_finger()) {
    if (pointer().is_held) selected_level_ = level;
    if (pointer().is_released) level_tap(*this, *level);
  }
  if (takes_input()) step_corner_buttons();
  // A running hack makes takes_input() false, so its window is told only whether the screen is
  // covered.
  hack_.step(newest_group_x(), !is_screen_covered());
  goal_.step(landed_stars_of_newest_group());
}

bool o_menu_game::takes_input() const {
  return !is_screen_covered() && !exists<o_ui_reward_stars>() && !hack_.is_hack_in_process();
}

// Needs no input check of its own, because Pager::step() leaves is_pointing() false when control
// is withheld. A group that still needs its hack is skipped, so its cells cannot be tapped.
std::optional<level_slot> o_menu_game::level_under_finger() const {
  if (!pager_.is_pointing()) return std::nullopt;
  for (const int group : pager_.groups_in_view()) {
    if (level_progress().needs_hack(group)) continue;
    for (int index = 0; index < kLevelsPerGroup; ++index) {
      if (cell_box(pager_.page_x(group), index).contains(pointer().position)) return level_slot{group, index};
    }
  }
  return std::nullopt;
}

void o_menu_game::on_draw() {
  draw_rect(view_rect(), core::color_chat_bg.current());
  for (const int group : pager_.groups_in_view()) draw_group(group);
  pager_.draw_arrows();
  draw_corner_buttons(takes_input());
  if (core::debug_is_debug_mode()) {
    draw_text(pager_.debug_readout(), kReadoutPosition, {.font = core::f_mono, .color = core::color_black});
  }
}

void o_menu_game::draw_group(int group) const {
  const double x = pager_.page_x(group);
  const bool is_newest = group == level_progress().newest_group();
  // The newest page fades against the hack window: at a window alpha of 0.3 its cells are drawn at
  // 0.7.
  draw_page(group, {.x = x,
                    .alpha = is_newest ? 1 - hack_.alpha() : 1,
                    .selected_level = selected_level_,
                    .hidden_stars = level_with_flying_stars()});
  if (is_newest) hack_.draw(x);
  if (!level_progress().needs_hack(group)) goal_.draw(group, x);
}

}  // namespace economy
