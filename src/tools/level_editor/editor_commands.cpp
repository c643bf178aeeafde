/*
 * Creates the editor's buttons, decides which of them show on each screen, and carries out their
 * clicks. Saving, importing and resizing take more than one step: a click opens a dialog and keeps
 * its id in pending_, on_event() files the answer under that id, and a later step consumes it.
 * Testing and browsing hide the editor through hide(). A test, a save and an import all pass the
 * level through its text form, so the loader's checks apply to each.
 */
#include <fmt/core.h>

#include "core/display.h"
#include "core/from_text.h"
#include "puzzle/board/palette.h"
#include "puzzle/flow/level_start.h"
#include "puzzle/level/level_file.h"
#include "puzzle/panels/animations_settings.h"
#include "puzzle/panels/sprite_settings.h"
#include "runtime/diagnostics.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "tools/level_editor/level_editor.h"
#include "tools/level_editor/level_folder.h"
#include "tools/level_editor/save_manager.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

constexpr double kMargin = 10;
constexpr double kValueMargin = 40;
constexpr std::string_view kArrowLeft = "    <    ";
constexpr std::string_view kArrowRight = "    >    ";
constexpr std::string_view kImportedName = "Imported Level";

// Depends on the widget's present size, so it has to be asked again if the widget grows.
double right_aligned(const shell::Widget& widget, double margin) { return view_size().x - widget.size().x - margin; }

// Right-aligned under the one before, `gap` lower.
template <class Widget>
Ref<Widget> stack_under(Widget& widget, const shell::Widget& above, double gap) {
  // Reads the box of the widget above, which must therefore be in its final place already.
  widget.position = {right_aligned(widget, kMargin), above.box().bottom() + gap};
  return widget;
}

// The button is made at the origin first, because its x needs its own width: beside a neighbour at
// x 500, a button 60 wide lands at 500 - 10 - 60 = 430.
Ref<shell::o_button> left_of(const shell::Widget& neighbour, std::string text) {
  shell::o_button& button = shell::ui_button_create({}, std::move(text));
  button.position = {neighbour.position.x - kMargin - button.size().x, neighbour.position.y};
  return button;
}

// Tells the designer what went wrong, in the window and on the debug output.
void say(std::string_view message) {
  report_problem(message);
  platform::dialogs().show_message(message);
}

}  // namespace

// The order of creation matters, as most buttons are placed from one made earlier: the right
// column hangs from Conditions, while Save, Load and Import run leftwards from Resize. Back takes
// the same corner as Conditions, which works because step_visibility() never shows both.
void o_dots_level_editor::create_commands() {
  using shell::ui_button_create;
  const double top = core::screen_shift_top() + kMargin;
  Commands& c = commands_;
  c.test_button = ui_button_create({kMargin, top}, "Test");
  c.conditions_button = ui_button_create({}, "Conditions");
  c.conditions_button->position = {right_aligned(*c.conditions_button, kMargin), top};
  c.resize_button = stack_under(ui_button_create({}, "Resize"), *c.conditions_button, 2 * kMargin);
  c.clear_level_button = stack_under(ui_button_create({}, "Clear Level"), *c.resize_button, kMargin);
  // clear_level() resets every cell without storing a copy first, so a stray click would cost the
  // whole board.
  c.clear_level_button->is_long_press = true;
  c.sprites_button = stack_under(ui_button_create({}, "Sprites"), *c.clear_level_button, kMargin);
  c.animations_button = stack_under(ui_button_create({}, "Animations"), *c.sprites_button, kMargin);
  c.gray_mode_button = stack_under(shell::ui_radio_button_create({}, "Gray", false), *c.animations_button, kMargin);
  c.delay_button = stack_under(shell::ui_radio_button_create({}, "Destroy delay", false), *c.gray_mode_button, kMargin);
  c.save_button = left_of(*c.resize_button, "Save");
  c.load_button = left_of(*c.save_button, "Load");
  c.import_button = left_of(*c.load_button, "Import");
  c.back_editor_button = ui_button_create({}, "Back");
  c.back_editor_button->position = {right_aligned(*c.back_editor_button, kMargin), top};
  c.flexible_ratio_setup_button = ui_button_create({}, "Flexible Ratio Settings");
  c.flexible_ratio_setup_button->position = {(view_size().x - c.flexible_ratio_setup_button->size().x) / 2, kMargin};
}

// Needs placement_ to be set. The heights are worked out only once: the board grows upwards from a
// fixed last row, so a resize does not move the line below it.
void o_dots_level_editor::create_value_controls() {
  const double y = placement_.below_field_y();
  Commands& c = commands_;
  c.left_button = shell::ui_button_create({kValueMargin, y}, std::string(kArrowLeft));
  c.right_button = shell::ui_button_create({}, std::string(kArrowRight));
  c.right_button->position = {right_aligned(*c.right_button, kValueMargin), y};
  const double second_y = c.left_button->box().bottom() + kMargin;
  c.left_button_2 = shell::ui_button_create({kValueMargin, second_y}, std::string(kArrowLeft));
  c.right_button_2 = shell::ui_button_create({}, std::string(kArrowRight));
  c.right_button_2->position = {right_aligned(*c.right_button_2, kValueMargin), second_y};
  // Where the second pair of arrows would be, which a typed value never has: in the middle it would cover the
  // chosen piece.
  c.input_button = shell::ui_text_button_create({}, "Value: ", "20");
  c.input_button->position = {right_aligned(*c.input_button, kValueMargin), second_y};
}

// Works out each flag afresh from is_hidden, screen_ and the chosen palette row, so a change to
// any of these needs no other bookkeeping for the buttons.
void o_dots_level_editor::step_visibility() {
  const bool is_main = !is_hidden && screen_ == Screen::main;
  const bool is_panel = !is_hidden && screen_ != Screen::main;
  Commands& c = commands_;
  c.test_button->visible = !is_hidden && (screen_ == Screen::main || screen_ == Screen::conditions);
  for (shell::Widget* widget : std::initializer_list<shell::Widget*>{
           &*c.sprites_button, &*c.animations_button, &*c.resize_button, &*c.save_button, &*c.load_button,
           &*c.import_button, &*c.clear_level_button, &*c.conditions_button, &*c.gray_mode_button, &*c.delay_button}) {
    widget->visible = is_main;
  }
  c.flexible_ratio_setup_button->visible = !is_hidden && screen_ == Screen::conditions;
  c.back_editor_button->visible = is_panel;
  const palette_entry& row = chosen_row();
  // A row without first values has nothing to step through, so its arrows stay hidden. The second
  // arrows and the typed field share a place, but a row's second value is either listed or typed,
  // never both.
  c.left_button->visible = c.right_button->visible = is_main && !row.first_values.empty();
  c.left_button_2->visible = c.right_button_2->visible = is_main && row.second == SecondValue::listed;
  c.input_button->visible = is_main && row.second == SecondValue::typed;
  // Aligned again at each call, so the right edge stays put however wide the typed value becomes.
  c.input_button->position.x = right_aligned(*c.input_button, kValueMargin);
}

// At once, so that nothing of the editor shows in the frame in which a test level or the browser opens.
void o_dots_level_editor::hide() {
  // Must be set before step_visibility(), which reads it. The palette buttons and the condition
  // rows are outside that method's reach and are hidden separately.
  is_hidden = true;
  step_visibility();
  for (const auto& button : palette_buttons_) button->visible = false;
  conditions_.place(0, 0, false);
}

void o_dots_level_editor::step_commands() {
  step_screen_commands();
  step_file_commands();
  if (commands_.clear_level_button->is_clicked) clear_level();
}

void o_dots_level_editor::step_screen_commands() {
  Commands& c = commands_;
  // Both scroll positions return to 0, so the screen opened starts at its top and the palette
  // glides back to its first row.
  const auto open = [this](Screen screen) {
    screen_ = screen;
    scroll_ = 0;
    condition_scroll_ = 0;
  };
  if (c.conditions_button->is_clicked) open(Screen::conditions);
  // The ratio table is opened from Conditions and leads back there; the other screens lead to the
  // main one.
  if (c.back_editor_button->is_clicked) open(screen_ == Screen::flexible_ratio ? Screen::conditions : Screen::main);
  if (c.sprites_button->is_clicked) {
    open(Screen::sprites);
    sprite_panel_->scroll = 0;
  }
  // The palette keeps its place behind the animation chooser.
  if (c.animations_button->is_clicked) {
    screen_ = Screen::animations;
    condition_scroll_ = 0;
    animation_panel_->scroll = 0;
  }
  // Off again, the dots keep the first variant's colours until a test or the browser sets the chosen one.
  if (c.gray_mode_button->is_clicked) {
    dots_palette().is_gray_mode = is_gray();
    dots_dot_colors_init(0);
  }
  if (c.flexible_ratio_setup_button->is_clicked) open(Screen::flexible_ratio);
}

// The dialogs' answers come through on_event(), so the two pending calls below act on what has
// arrived by now, not necessarily on this step's clicks.
void o_dots_level_editor::step_file_commands() {
  Commands& c = commands_;
  if (c.test_button->is_clicked) start_test();
  // A test that started has hidden the editor, and no file command may run behind it. After a
  // failed start the editor is still shown and the rest goes on.
  if (is_hidden) return;
  if (c.import_button->is_clicked) pending_.save_input = platform::dialogs().ask_text("Input save string", "");
  if (c.save_button->is_clicked)
    pending_.level_name_input = platform::dialogs().ask_text("Input save name", level_name);
  write_pending_save();
  if (c.load_button->is_clicked) {
    open_browser();
    return;
  }
  if (c.resize_button->is_clicked) {
    pending_.width_input = platform::dialogs().ask_text("Width", std::to_string(grid_of_level_editor.width()));
    pending_.height_input = platform::dialogs().ask_text("Height", std::to_string(grid_of_level_editor.height()));
  }
  apply_pending_import();
}

// Answers are matched to their dialogs by id, and one without a text is ignored.
void o_dots_level_editor::on_event(const platform::DialogAnswer& answer) {
  if (!answer.text) return;
  const std::string& text = *answer.text;
  // An empty string in pending_ means that nothing is waiting, so an empty answer is dropped
  // rather than stored.
  if (answer.id == pending_.save_input && !text.empty()) pending_.new_save_input = text;
  if (answer.id == pending_.level_name_input && !text.empty()) pending_.new_level_name_input = text;
  // A text that is no number changes nothing.
  if (answer.id == pending_.width_input)
    pending_.new_level_width = core::int_from_text(text).value_or(pending_.new_level_width);
  // Width and height arrive as separate answers. Each is kept until apply_pending_resize() finds
  // both to be at least 1, so a width of 8 alone resizes nothing.
  if (answer.id == pending_.height_input)
    pending_.new_level_height = core::int_from_text(text).value_or(pending_.new_level_height);
}

// The level is written to text and loaded again, so the test plays what a saved file would give.
// If the loader refuses it, the message is shown and the editor stays as it was.
void o_dots_level_editor::start_test() {
  current_save_ = level_text();
  Level level;
  try {
    level = dots_level_load(current_save_, "the level");
  } catch (const Error& error) {
    say(fmt::format("Cannot test: {}", error.what()));
    return;
  }
  // on_draw() uses this to decide whether the level's name stays on screen during the test.
  is_testing_from_main_ = screen_ == Screen::main;
  hide();
  dots_test_play(std::move(level), {.on_exit = {*this, &o_dots_level_editor::end_test},
                                    .is_delayed_destroy_enabled = commands_.delay_button->is_true});
}

// Only the grid is read back from the text kept by start_test(); the condition widgets hold their
// own values throughout.
void o_dots_level_editor::end_test() {
  is_hidden = false;
  scroll_ = 0;
  condition_scroll_ = 0;
  grid_of_level_editor = dots_level_load(current_save_, "the level").grid;
}

// The level is checked before its file is touched, and a failed write keeps the old file.
void o_dots_level_editor::write_pending_save() {
  if (pending_.new_level_name_input.empty()) return;
  // The request is taken out before anything can throw; otherwise a bad name would be tried and
  // reported again at every step.
  const std::string name = std::exchange(pending_.new_level_name_input, {});
  try {
    check_level_name(name);
    const std::string text = level_text();
    dots_level_load(text, name);
    write_level_text(name, text);
    // Reached only once the file is written, so a failed save leaves the shown name alone.
    level_name = name;
  } catch (const Error& error) {
    say(fmt::format("Not saved: {}", error.what()));
  }
}

void o_dots_level_editor::apply_pending_import() {
  if (pending_.new_save_input.empty()) return;
  const std::string text = std::exchange(pending_.new_save_input, {});
  try {
    // A text that cannot be loaded throws before apply_level() is entered, so the current level
    // survives it.
    apply_level(editor_level_load(text, "the imported text"));
  } catch (const Error& error) {
    say(fmt::format("Not imported: {}", error.what()));
    return;
  }
  level_name = kImportedName;
  // The time on display belonged to the level that was just replaced.
  level_save_time.clear();
}

// Cells keep their coordinates. Going from 6 × 6 to 8 × 4 copies the 6 × 4 that both boards share,
// adds two columns at the right and drops the two lowest rows.
void o_dots_level_editor::apply_pending_resize() {
  if (pending_.new_level_width < 1 || pending_.new_level_height < 1) return;
  // Resetting both sides to -1 closes the request, so the test above stops the next step from
  // resizing again. Larger sides are cut to kMaxLevelSide.
  const int width = std::min(std::exchange(pending_.new_level_width, -1), kMaxLevelSide);
  const int height = std::min(std::exchange(pending_.new_level_height, -1), kMaxLevelSide);
  Grid<dots_cell> resized(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (const dots_cell* old = grid_of_level_editor.find({x, y})) resized[{x, y}] = *old;
    }
  }
  grid_of_level_editor = std::move(resized);
  placement_ = dots_level_calc_position(width, height, view_size(), core::screen_shift_top());
}

// The board's size, the conditions and the level's name are left as they are.
void o_dots_level_editor::clear_level() {
  for (dots_cell& cell : grid_of_level_editor) cell = {};
}

void o_dots_level_editor::open_browser() {
  hide();
  create<o_dots_save_manager>(kBrowserDepth, *this);
}

}  // namespace tools
