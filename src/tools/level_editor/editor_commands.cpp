#include <fmt/core.h>

#include "core/display.h"
#include "core/from_text.h"
#include "puzzle/flow/level_start.h"
#include "puzzle/level/level_file.h"
#include "puzzle/panels/animations_settings.h"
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

double right_aligned(const shell::Widget& widget, double margin) { return view_size().x - widget.size().x - margin; }

// Right-aligned under the one before, `gap` lower.
template <class Widget>
Ref<Widget> stack_under(Widget& widget, const shell::Widget& above, double gap) {
  widget.position = {right_aligned(widget, kMargin), above.box().bottom() + gap};
  return widget;
}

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

void o_dots_level_editor::create_commands() {
  using shell::ui_button_create;
  const double top = core::screen_shift_top() + kMargin;
  Commands& c = commands_;
  c.test = ui_button_create({kMargin, top}, "Test");
  c.conditions = ui_button_create({}, "Conditions");
  c.conditions->position = {right_aligned(*c.conditions, kMargin), top};
  c.resize = stack_under(ui_button_create({}, "Resize"), *c.conditions, 2 * kMargin);
  c.clear_level = stack_under(ui_button_create({}, "Clear Level"), *c.resize, kMargin);
  c.clear_level->is_long_press = true;
  c.sprites = stack_under(ui_button_create({}, "Sprites"), *c.clear_level, kMargin);
  c.animations = stack_under(ui_button_create({}, "Animations"), *c.sprites, kMargin);
  c.gray = stack_under(shell::ui_radio_button_create({}, "Gray", false), *c.animations, kMargin);
  c.delay = stack_under(shell::ui_radio_button_create({}, "Destroy delay", false), *c.gray, kMargin);
  c.save = left_of(*c.resize, "Save");
  c.load = left_of(*c.save, "Load");
  c.import = left_of(*c.load, "Import");
  c.back = ui_button_create({}, "Back");
  c.back->position = {right_aligned(*c.back, kMargin), top};
  c.flexible_ratio = ui_button_create({}, "Flexible Ratio Settings");
  c.flexible_ratio->position = {(view_size().x - c.flexible_ratio->size().x) / 2, kMargin};
}

void o_dots_level_editor::create_value_controls() {
  const double y = placement_.below_field_y();
  Commands& c = commands_;
  c.left = shell::ui_button_create({kValueMargin, y}, std::string(kArrowLeft));
  c.right = shell::ui_button_create({}, std::string(kArrowRight));
  c.right->position = {right_aligned(*c.right, kValueMargin), y};
  const double second_y = c.left->box().bottom() + kMargin;
  c.left_2 = shell::ui_button_create({kValueMargin, second_y}, std::string(kArrowLeft));
  c.right_2 = shell::ui_button_create({}, std::string(kArrowRight));
  c.right_2->position = {right_aligned(*c.right_2, kValueMargin), second_y};
  // Where the second pair of arrows would be, which a typed value never has: in the middle it would cover the
  // chosen piece.
  c.input = shell::ui_text_button_create({}, "Value: ", "20");
  c.input->position = {right_aligned(*c.input, kValueMargin), second_y};
}

void o_dots_level_editor::step_visibility() {
  const bool is_main = !is_hidden && screen_ == Screen::main;
  const bool is_panel = !is_hidden && screen_ != Screen::main;
  Commands& c = commands_;
  c.test->visible = !is_hidden && (screen_ == Screen::main || screen_ == Screen::conditions);
  for (shell::Widget* widget :
       std::initializer_list<shell::Widget*>{&*c.sprites, &*c.animations, &*c.resize, &*c.save, &*c.load, &*c.import,
                                             &*c.clear_level, &*c.conditions, &*c.gray, &*c.delay}) {
    widget->visible = is_main;
  }
  c.flexible_ratio->visible = !is_hidden && screen_ == Screen::conditions;
  c.back->visible = is_panel;
  const palette_entry& row = chosen_row();
  c.left->visible = c.right->visible = is_main && !row.first_values.empty();
  c.left_2->visible = c.right_2->visible = is_main && row.second == SecondValue::listed;
  c.input->visible = is_main && row.second == SecondValue::typed;
  c.input->position.x = right_aligned(*c.input, kValueMargin);
}

// At once, so that nothing of the editor shows in the frame in which a test level or the browser opens.
void o_dots_level_editor::hide() {
  is_hidden = true;
  step_visibility();
  for (const auto& button : palette_buttons_) button->visible = false;
  conditions_.place(0, 0, false);
}

void o_dots_level_editor::step_commands() {
  step_screen_commands();
  step_file_commands();
  if (commands_.clear_level->is_clicked) clear_level();
}

void o_dots_level_editor::step_screen_commands() {
  Commands& c = commands_;
  const auto open = [this](Screen screen) {
    screen_ = screen;
    scroll_ = 0;
    condition_scroll_ = 0;
  };
  if (c.conditions->is_clicked) open(Screen::conditions);
  if (c.back->is_clicked) open(screen_ == Screen::flexible_ratio ? Screen::conditions : Screen::main);
  if (c.sprites->is_clicked) open(Screen::sprites);
  if (c.animations->is_clicked) {
    open(Screen::animations);
    animation_panel_->scroll = 0;
  }
  if (c.flexible_ratio->is_clicked) open(Screen::flexible_ratio);
}

void o_dots_level_editor::step_file_commands() {
  Commands& c = commands_;
  if (c.test->is_clicked) start_test();
  if (is_hidden) return;
  if (c.import->is_clicked) pending_.import_request = platform::dialogs().ask_text("Input save string", "");
  if (c.save->is_clicked) pending_.name_request = platform::dialogs().ask_text("Input save name", level_name);
  write_pending_save();
  if (c.load->is_clicked) {
    open_browser();
    return;
  }
  if (c.resize->is_clicked) {
    pending_.width_request = platform::dialogs().ask_text("Width", std::to_string(grid_of_level_editor.width()));
    pending_.height_request = platform::dialogs().ask_text("Height", std::to_string(grid_of_level_editor.height()));
  }
  apply_pending_import();
}

void o_dots_level_editor::on_event(const platform::DialogAnswer& answer) {
  if (!answer.text) return;
  const std::string& text = *answer.text;
  if (answer.id == pending_.import_request && !text.empty()) pending_.import_text = text;
  if (answer.id == pending_.name_request && !text.empty()) pending_.save_name = text;
  // A text that is no number changes nothing.
  if (answer.id == pending_.width_request) pending_.width = core::int_from_text(text).value_or(pending_.width);
  if (answer.id == pending_.height_request) pending_.height = core::int_from_text(text).value_or(pending_.height);
}

void o_dots_level_editor::start_test() {
  current_save_ = level_text();
  Level level;
  try {
    level = dots_level_load(current_save_, "the level");
  } catch (const Error& error) {
    say(fmt::format("Cannot test: {}", error.what()));
    return;
  }
  is_testing_from_main_ = screen_ == Screen::main;
  hide();
  dots_test_play(std::move(level), {.on_exit = {*this, &o_dots_level_editor::end_test},
                                    .is_delayed_destroy_enabled = commands_.delay->is_true});
}

void o_dots_level_editor::end_test() {
  is_hidden = false;
  scroll_ = 0;
  condition_scroll_ = 0;
  grid_of_level_editor = dots_level_load(current_save_, "the level").grid;
}

// The level is checked before its file is touched, and a failed write keeps the old file.
void o_dots_level_editor::write_pending_save() {
  if (pending_.save_name.empty()) return;
  const std::string name = std::exchange(pending_.save_name, {});
  try {
    check_level_name(name);
    const std::string text = level_text();
    dots_level_load(text, name);
    write_level_text(name, text);
    level_name = name;
  } catch (const Error& error) {
    say(fmt::format("Not saved: {}", error.what()));
  }
}

void o_dots_level_editor::apply_pending_import() {
  if (pending_.import_text.empty()) return;
  const std::string text = std::exchange(pending_.import_text, {});
  try {
    apply_level(dots_level_load(text, "the imported text"));
  } catch (const Error& error) {
    say(fmt::format("Not imported: {}", error.what()));
    return;
  }
  level_name = kImportedName;
  level_save_time.clear();
}

void o_dots_level_editor::apply_pending_resize() {
  if (pending_.width < 1 || pending_.height < 1) return;
  const int width = std::min(std::exchange(pending_.width, -1), kMaxLevelSide);
  const int height = std::min(std::exchange(pending_.height, -1), kMaxLevelSide);
  Grid<dots_cell> resized(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (const dots_cell* old = grid_of_level_editor.find({x, y})) resized[{x, y}] = *old;
    }
  }
  grid_of_level_editor = std::move(resized);
  placement_ = dots_level_calc_position(width, height, view_size(), core::screen_shift_top());
}

void o_dots_level_editor::clear_level() {
  for (dots_cell& cell : grid_of_level_editor) cell = {};
}

void o_dots_level_editor::open_browser() {
  hide();
  create<o_dots_save_manager>(kBrowserDepth, *this);
}

}  // namespace tools
