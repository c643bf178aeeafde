/*
 * Ties the pager, the hack window, the goal bar and the debug buttons into one screen object, and
 * answers the shell's questions about the map from their state. takes_input() decides for them
 * when the player may act, and the selected cell passes from the step to the drawing.
 */
#pragma once

#include <optional>

#include "economy/level_progress.h"
#include "economy/map/debug_buttons.h"
#include "economy/map/goal_section.h"
#include "economy/map/hack_window.h"
#include "economy/map/pager.h"
#include "runtime/object.h"
#include "shell/marks.h"

namespace economy {

// The game tab: a page for each unlocked group of levels. It stays alive, hidden, while a level is played.
class o_menu_game : public runtime::Object, public shell::LevelMapView {
 public:
  void pulse_goal_percent() { goal_.start_pulse(); }

  bool is_hacking() const override { return hack_.is_hack_in_process(); }
  bool is_newest_group_hacked() const override { return level_progress().is_group_hacked; }
  bool is_playing_first_level() const override;
  // Can lie outside the view, as when an older page is shown.
  double newest_group_x() const override { return pager_.page_x(level_progress().newest_group()); }
  runtime::Vec2 first_level_position() const override;

 private:
  void on_create() override;
  void on_destroy() override { debug_buttons_.destroy(); }
  void on_step() override;
  void on_draw() override;

  bool takes_input() const;
  std::optional<level_slot> level_under_finger() const;
  void draw_group(int group) const;

  Pager pager_;
  HackWindow hack_;
  GoalSection goal_;
  MapDebugButtons debug_buttons_;
  // Cleared at each step and set again only while the finger is held on a cell.
  std::optional<level_slot> selected_level_;
};

}  // namespace economy
