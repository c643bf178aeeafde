/*
 * Runs the screen on which level files are searched, loaded, deleted and copied out. on_create
 * reads the files into list_of_saves_, and filter() picks the rows to show as indexes into it;
 * stepping and drawing go through those indexes. Wheel, drag and scroll bar set the target
 * scroll_, which scroll_lerp_ follows and from which the rows are placed. Loading hands the level
 * to the editor and closes the browser, and on_destroy brings the editor back.
 */
#include "tools/level_editor/save_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/display.h"
#include "core/fonts.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "puzzle/board/palette.h"
#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "tools/level_editor/cell_renderer.h"
#include "tools/level_editor/condition_widgets.h"
#include "tools/level_editor/editor_look.h"
#include "tools/level_editor/level_editor.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

constexpr double kRegionTop = 90;
constexpr double kRowPitch = kPreviewSide + 20;
constexpr double kPreviewX = 30;
constexpr double kTextX = kPreviewSide + 30;
constexpr double kTextScale = 0.7;
constexpr double kButtonsFromRight = 110;
constexpr double kNameFromRight = 120;
// Well above the screen, so that a row whose top has scrolled off still shows its lower part.
constexpr double kHighestRowTop = -200;
constexpr double kButtonGap = 10;
constexpr double kThumbLength = 80;
constexpr double kBarWidth = 30;
constexpr Rect kThumb{3, 0, 24, kThumbLength};
// On systems other than Windows.
constexpr double kWheelStep = 40;

// Kept from one browser to the next, as the device keeps what was typed.
struct TypedSearch {
  std::string text;
};

}  // namespace

void o_dots_save_manager::on_create() {
  // The pictures show the chosen variant, or grey while the editor is in gray mode.
  dots_dot_colors_init(dots_palette().color_variant);
  save_region_y_ = kRegionTop + core::screen_shift_top();
  save_region_height_ = view_size().y - save_region_y_;
  read_files();
  back_button_ = shell::ui_button_create({20, core::screen_shift_top() + 10}, "Back");
  // Comes after read_files(), whose rows it indexes and whose buttons it hides until step_row()
  // places them.
  filter(state<TypedSearch>().text);
}

void o_dots_save_manager::read_files() {
  for (LevelFile& file : list_level_files()) {
    level_file_entry entry{.file = std::move(file)};
    // Whatever can throw for a bad file comes before the buttons are made, so a skipped file
    // leaves none behind.
    try {
      entry.save = read_level_text(entry.file.file_name);
      entry.level = editor_level_load(entry.save, entry.file.file_name);
    } catch (const Error& error) {
      report_problem(fmt::format("level browser: {} is left out: {}", entry.file.file_name, error.what()));
      continue;
    }
    entry.sprite = dots_level_generate_preview(entry.level.grid);
    const double x = view_size().x - kButtonsFromRight;
    // The height of 0 is provisional; step_row() sets it in each frame in which the row shows.
    entry.load_button = shell::ui_button_create({x, 0}, "Load");
    entry.delete_button = shell::ui_button_create({x, 0}, "Delete");
    entry.delete_button->is_long_press = true;
    entry.export_button = shell::ui_button_create({x, 0}, "Export");
    list_of_saves_.push_back(std::move(entry));
  }
}

void o_dots_save_manager::on_destroy() {
  for (const level_file_entry& entry : list_of_saves_) {
    entry.load_button.destroy();
    entry.delete_button.destroy();
    entry.export_button.destroy();
  }
  list_of_saves_.clear();
  list_of_saves_filtered_.clear();
  back_button_.destroy();
  // Done here and not in close(), so that the editor returns however the browser comes to be
  // destroyed.
  if (editor_) editor_->show_again();
}

void o_dots_save_manager::close() { destroy(); }

// The lowest scroll allowed, zero or negative: rows 1500 high in a region of 900 give -600, and
// rows that fit give 0.
double o_dots_save_manager::scroll_range() const {
  return std::min(-(static_cast<double>(list_of_saves_filtered_.size()) * kRowPitch - save_region_height_), 0.0);
}

double o_dots_save_manager::row_top(int index) const { return save_region_y_ + index * kRowPitch + scroll_lerp_; }

void o_dots_save_manager::on_step() {
  if (back_button_->is_clicked) return close();
  // Covers 30 percent of the remaining way in each step: towards -100 it goes from 0 to -30, then
  // to -51.
  scroll_lerp_ += (scroll_ - scroll_lerp_) * 0.3;
  scroll_ += pointer().wheel * kWheelStep;
  // Drags and the scroll bar change scroll_ without a limit, and this brings it back. The range is
  // never above 0, as std::clamp needs.
  scroll_ = std::clamp(scroll_, scroll_range(), 0.0);
  // The size is read anew in each round, because a deletion in step_row() shortens the list.
  for (int i = 0; i < std::ssize(list_of_saves_filtered_); ++i) {
    if (!step_row(i)) return;
  }
  if (!platform::device().is_phone()) step_search();
  step_scroll_bar();
}

bool o_dots_save_manager::step_row(int index) {
  const int entry_index = list_of_saves_filtered_[index];
  const level_file_entry& entry = list_of_saves_[entry_index];
  const double top = row_top(index);
  const bool is_shown = top > kHighestRowTop && top < view_size().y;
  for (const auto* button : {&entry.load_button, &entry.delete_button, &entry.export_button}) {
    (*button)->visible = is_shown;
  }
  if (!is_shown) return true;
  entry.load_button->position.y = top;
  entry.delete_button->position.y = entry.load_button->box().bottom() + kButtonGap;
  entry.export_button->position.y = entry.delete_button->box().bottom() + kButtonGap;
  if (entry.load_button->is_clicked) {
    load(entry);
    return false;
  }
  if (entry.delete_button->is_clicked) {
    // Takes the index in list_of_saves_, not that of the row. It may erase the element that entry
    // refers to, so entry must not be used afterwards.
    remove(entry_index);
  } else if (entry.export_button->is_clicked) {
    // The dialog only offers the text for copying; its answer is not used.
    platform::dialogs().ask_text("Copy this string", entry.save);
  }
  return true;
}

void o_dots_save_manager::step_search() {
  std::string& typed = state<TypedSearch>().text;
  typed = edit_typed_text(typed, typed_text(), is_key_pressed(Key::del));
  // Filters only on a change, since filter() hides the buttons of all rows until the next step.
  if (search_text_ != typed) filter(typed);
}

void o_dots_save_manager::filter(const std::string& search) {
  search_text_ = search;
  list_of_saves_filtered_.clear();
  for (int i = 0; i < std::ssize(list_of_saves_); ++i) {
    const level_file_entry& entry = list_of_saves_[i];
    // All buttons are hidden first, because step_row() visits matching rows only and would leave
    // those of the others on screen.
    for (const auto* button : {&entry.load_button, &entry.delete_button, &entry.export_button}) {
      (*button)->visible = false;
    }
    if (is_search_match(entry.file.name, search_text_)) list_of_saves_filtered_.push_back(i);
  }
}

void o_dots_save_manager::step_scroll_bar() {
  if (!pointer().is_held) {
    is_scroll_bar_clicked_ = false;
    return;
  }
  const Vec2 at = camera_to_room(pointer().position);
  // The bar is grabbed within kBarWidth of the left edge and then held until release, even if the
  // pointer moves off it.
  if (!is_scroll_bar_clicked_ && at.x > kBarWidth) return;
  is_scroll_bar_clicked_ = true;
  // The pointer's place in the region sets the scroll directly: halfway down with a range of -600
  // gives -300.
  scroll_ = (at.y - save_region_y_) / save_region_height_ * scroll_range();
}

void o_dots_save_manager::load(const level_file_entry& entry) {
  editor_->apply_level(entry.level);
  // apply_level() keeps the editor's old name, so the name is set separately.
  editor_->level_name = entry.file.name;
  editor_->level_save_time = entry.level.save_time.empty() ? "unknown time" : entry.level.save_time;
  // Must come last, as on_destroy() clears the list that holds entry.
  close();
}

// The file of the row itself goes, by the path that it was read from; a row whose file stays, stays.
void o_dots_save_manager::remove(int index) {
  const level_file_entry& entry = list_of_saves_[index];
  try {
    delete_level_file(entry.file);
  } catch (const Error& error) {
    report_problem(error.what());
    platform::dialogs().show_message(fmt::format("Not deleted: {}", error.what()));
    return;
  }
  // The buttons are destroyed before the erase, which drops the references to them.
  entry.load_button.destroy();
  entry.delete_button.destroy();
  entry.export_button.destroy();
  list_of_saves_.erase(list_of_saves_.begin() + index);
  std::erase(list_of_saves_filtered_, index);
  // Later entries have moved down by one, so their indexes must follow: with 2 deleted, 0, 2, 5
  // becomes 0, 5 and then 0, 4.
  for (int& filtered : list_of_saves_filtered_) filtered -= filtered > index ? 1 : 0;
}

void o_dots_save_manager::on_drag_start(const Drag& drag) { drag_begin_ = camera_to_room(drag.position).y; }

void o_dots_save_manager::on_drag(const Drag& drag) {
  const double y = camera_to_room(drag.position).y;
  // drag_begin_ holds the last position, not the first, so each event adds only its own movement:
  // 300, 320, 350 adds 20 and then 30. Without a known start nothing is added.
  scroll_ += y - drag_begin_.value_or(y);
  drag_begin_ = y;
}

void o_dots_save_manager::on_draw() {
  draw_editor_background(editor_ && editor_->is_gray());
  for (int i = 0; i < std::ssize(list_of_saves_filtered_); ++i) {
    const double top = row_top(i);
    if (top > view_size().y || top < kHighestRowTop) continue;
    draw_row(list_of_saves_[list_of_saves_filtered_[i]], top);
  }
  const double range = scroll_range();
  // Runs from 0 at the top to 1 at the end: -150 of -600 is 0.25. A range of 0 would divide by
  // zero, so the thumb then stays at the top.
  const double progress = range < 0 ? scroll_lerp_ / range : 0;
  draw_rect(kThumb.moved({0, save_region_y_ + (save_region_height_ - kThumbLength) * progress}), kEditorGray);
  draw_text(search_text_, {view_size().x / 2, 10},
            {.font = core::f_widget, .color = kEditorGray, .anchor = Anchor::top});
}

void o_dots_save_manager::draw_row(const level_file_entry& entry, double top) const {
  draw_surface(entry.sprite, {kPreviewX, top});
  const TextStyle small{.font = core::f_widget, .wrap = view_size().x - kTextX + 10, .scale = kTextScale};
  const std::string text = browser_row_text(entry.level);
  draw_text(text, {kTextX, top}, small);
  // A long name gives way to the save time beside it.
  const double name_right = view_size().x - kNameFromRight;
  const double free_width = name_right - kTextX - text_width(entry.level.save_time, core::f_widget) * kTextScale - 20;
  // Dividing by kTextScale turns the free width into unscaled text units: 140 on screen is 200 at
  // scale 0.7. The minimum keeps a short name from growing beyond kTextScale.
  const double scale =
      std::min(kTextScale, kTextScale * scale_to_fit(entry.file.name, core::f_widget, free_width / kTextScale));
  draw_text(entry.file.name, {name_right, top}, {.font = core::f_widget, .anchor = Anchor::top_right, .scale = scale});
}

}  // namespace tools
