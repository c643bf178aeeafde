/*
 * Runs the editor: sets up its world, then at each step scrolls, updates the palette and the
 * brush, handles commands and paints the cell under the pointer. The chosen palette row and its
 * values make up brush_, which painting applies to grid_of_level_editor. placement_ links the
 * board's size to the screen and is worked out again as the board changes. While a test or the
 * browser has the editor hidden, a step only keeps its widgets hidden and stops before any
 * editing.
 */
#include "tools/level_editor/level_editor.h"

#include <algorithm>
#include <cmath>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "localisation/language.h"
#include "puzzle/board/palette.h"
#include "puzzle/level/level_file.h"
#include "puzzle/panels/animations_settings.h"
#include "puzzle/panels/ratio_table.h"
#include "puzzle/panels/sprite_settings.h"
#include "runtime/clock.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "shell/slide.h"
#include "tools/level_editor/palette_table.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

constexpr int kWalletCoins = 1000;
constexpr int kWalletBoosters = 20;
constexpr double kRowGap = 10;
// On systems other than Windows.
constexpr double kWheelStep = 10;

// The wallet's calls take a difference, so the target minus the present amount is passed: 300
// coins are changed by +700 to reach 1000.
void fill_wallet() {
  core::player_coins_change(kWalletCoins - core::wallet().player_coins);
  for (const core::BoosterType booster : core::kBoosterTypes) {
    core::player_booster_change(booster, kWalletBoosters - core::wallet().boosters(booster));
    core::player_booster_set_unlocked(booster, true);
  }
  if (core::wallet().player_is_endless_lives) core::player_is_endless_lives_change(false);
}

}  // namespace

void dots_level_editor_start() {
  // Before anything reads a value file: whatever a test level spends or learns stays in memory.
  core::keep_value_files_in_memory();
  core::debug_set_debug_mode(true);
  core::adaptive_view_init();
  localisation::language_set_by_language_code("ru");
  create<o_dots_level_editor>(o_dots_level_editor::kDepth);
  create<shell::o_transition_controller_universal>(shell::o_transition_controller_universal::kDepth);
  fill_wallet();
}

// Order matters: the value controls are placed by placement_, and choose_row() and
// step_visibility() read buttons that must exist by then.
void o_dots_level_editor::on_create() {
  button_height_ = line_height(core::f_widget) + kRowGap;
  placement_ = dots_level_calc_position(kBoardSide, kBoardSide, view_size(), core::screen_shift_top());
  // Buttons follow the order of objects_array(), so a button's index is also its row's index.
  for (const palette_entry& row : objects_array()) {
    palette_buttons_.emplace_back(shell::ui_button_create({kPaletteX, 0}, std::string(row.label)));
  }
  create_commands();
  create_value_controls();
  conditions_.create(kPaletteX);
  ratio_table_ = create<o_flexible_ratio_table>(0);
  ratio_table_->build(LevelConditions{}.ratios);
  sprite_panel_ = create<o_dots_sprite_settings>(DeveloperPanel::kDepth);
  animation_panel_ = create<o_dots_animations_settings>(DeveloperPanel::kDepth);
  // The editor's own Back button leads off these screens.
  sprite_panel_->is_back_offered = false;
  animation_panel_->is_back_offered = false;
  choose_row(palette_row_of(dots_type::dot));
  step_visibility();
}

// Reads as off until create_commands() has made the button.
bool o_dots_level_editor::is_gray() const { return commands_.gray_mode_button && commands_.gray_mode_button->is_true; }

const palette_entry& o_dots_level_editor::chosen_row() const { return objects_array()[chosen_object_index_]; }

// How far the palette can scroll: 20 rows of 40 with gaps of 10 take 1000, so a palette 600 high
// leaves 400. Negative when all rows fit.
double o_dots_level_editor::palette_range() const {
  return static_cast<double>(objects_array().size()) * (button_height_ + kRowGap) - placement_.palette_height;
}

std::string o_dots_level_editor::level_text() const {
  return dots_level_save(grid_of_level_editor, conditions_.conditions(ratio_table_->columns()), local_now());
}

// The name and save time are not touched; they are left to the caller.
void o_dots_level_editor::apply_level(const Level& level) {
  grid_of_level_editor = level.grid;
  placement_ = dots_level_calc_position(level.grid.width(), level.grid.height(), view_size(), core::screen_shift_top());
  conditions_.show(level.conditions);
  ratio_table_->build(level.conditions.ratios);
}

// The panels and buttons are updated before the is_hidden test, so they are switched off while
// hidden too. placement_ is renewed last, to take in an import or a changed view.
void o_dots_level_editor::on_step() {
  sprite_panel_->visible = !is_hidden && screen_ == Screen::sprites;
  animation_panel_->visible = !is_hidden && screen_ == Screen::animations;
  ratio_table_->visible = !is_hidden && screen_ == Screen::flexible_ratio;
  dots_palette().is_gray_mode = is_gray();
  step_scrolling();
  step_palette();
  step_values();
  step_visibility();
  if (is_hidden) return;
  cursor_ = placement_.layout.cell_at(camera_to_room(pointer().position));
  apply_pending_resize();
  step_commands();
  step_painting();
  placement_ = dots_level_calc_position(grid_of_level_editor.width(), grid_of_level_editor.height(), view_size(),
                                        core::screen_shift_top());
}

void o_dots_level_editor::step_scrolling() {
  if (screen_ == Screen::conditions) {
    condition_scroll_ = std::min(condition_scroll_ + pointer().wheel * kWheelStep, 0.0);
    return;
  }
  if (is_hidden) return;
  // Covers half the remaining distance at each step: towards -80 it goes to -40, -60, -70.
  scroll_lerp_ += (scroll_ - scroll_lerp_) / 2;
  scroll_ += pointer().wheel * kWheelStep;
  // The inner min keeps the lower bound at 0 or less when the whole palette fits, as clamp needs
  // its bounds in order.
  scroll_ = std::clamp(scroll_, std::min(-palette_range(), 0.0), 0.0);
}

void o_dots_level_editor::step_palette() {
  const bool is_main = !is_hidden && screen_ == Screen::main;
  for (int i = 0; i < std::ssize(palette_buttons_); ++i) {
    shell::o_button& button = *palette_buttons_[i];
    const double top = button.position.y;
    button.visible = is_main && top >= placement_.palette_top - 2 * kRowGap &&
                     top < placement_.palette_top + placement_.palette_height;
    if (button.is_clicked) choose_row(i);
    button.position.y = placement_.palette_top + i * (button_height_ + kRowGap) + scroll_lerp_;
  }
  const double pitch = button_height_ + kRowGap;
  // Called on every screen, since this is also what hides the condition rows when another screen
  // is open.
  conditions_.place(core::screen_shift_top() + kConditionsTop + condition_scroll_, pitch,
                    !is_hidden && screen_ == Screen::conditions);
}

// The values come from the new row at once, so that no frame paints it with those of the row before.
void o_dots_level_editor::choose_row(int row) {
  // Set before brush_ is filled, because chosen_row() looks it up. The value indices restart at 0,
  // as the new row may list fewer values.
  chosen_object_index_ = row;
  chosen_object_property_index_ = 0;
  chosen_object_property_two_index_ = 0;
  brush_ = {.row = &chosen_row(), .first = 0, .second = 0};
  step_values();
}

void o_dots_level_editor::step_values() {
  const auto cycle = [](int& index, const shell::o_button& left, const shell::o_button& right,
                        const std::vector<PaletteValue>& values, PaletteValue& value) {
    if (left.is_clicked) {
      --index;
    } else if (right.is_clicked) {
      ++index;
    }
    // Leaves the value alone and avoids a division by zero below.
    if (values.empty()) return;
    const int count = static_cast<int>(values.size());
    // Wraps at both ends. In C++ -1 % 5 is -1, so the count is added: (-1 + 5) % 5 = 4, the last
    // of five values.
    index = ((index % count) + count) % count;
    value = values[index];
  };
  const palette_entry& row = chosen_row();
  cycle(chosen_object_property_index_, *commands_.left_button, *commands_.right_button, row.first_values, brush_.first);
  cycle(chosen_object_property_two_index_, *commands_.left_button_2, *commands_.right_button_2, row.second_values,
        brush_.second);
  // The cast drops any fraction, so "2.7" lays 2, and a text that is no number lays 0.
  if (row.second == SecondValue::typed) brush_.second = static_cast<int>(field_number(commands_.input_button->text));
}

// The cursor was found on the board as it stood before this step's resize or import.
void o_dots_level_editor::step_painting() {
  if (screen_ != Screen::main || !cursor_) return;
  dots_cell* cell = grid_of_level_editor.find(*cursor_);
  // A resize earlier in the step may have removed the cell that the cursor was found on.
  if (!cell) return;
  // press_portal() is called once as the pointer goes down, and before paint_cell(), which repeats
  // for as long as it is held.
  if (pointer().is_pressed && chosen_row().type == dots_type::portal) press_portal(*cell, brush_);
  if (pointer().is_held) paint_cell(*cell, brush_);
}

void o_dots_level_editor::on_drag_start(const Drag& drag) { drag_begin_ = camera_to_room(drag.position).y; }

void o_dots_level_editor::on_drag(const Drag& drag) {
  const Vec2 at = camera_to_room(drag.position);
  // Measured from the last accepted position, not from the start of the drag: from 100, events at
  // 110 and 125 add 10 and then 15. Without a start the first event moves nothing.
  const double moved = at.y - drag_begin_.value_or(at.y);
  const Rect palette{kPaletteX, placement_.palette_top, kPaletteWidth, placement_.palette_height};
  const double conditions_top = core::screen_shift_top() + kConditionsTop;
  const Rect conditions{kPaletteX, conditions_top, view_size().x, view_size().y - conditions_top};
  if (!is_hidden && screen_ != Screen::conditions && palette.contains(at)) {
    scroll_ += moved;
  } else if (screen_ == Screen::conditions && conditions.contains(at)) {
    condition_scroll_ += moved;
  } else {
    // Outside the lists drag_begin_ stays as it was, so a drag that comes back in adds the whole
    // distance since it was last inside.
    return;
  }
  drag_begin_ = at.y;
}

}  // namespace tools
