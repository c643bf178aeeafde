#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "puzzle/level/level.h"
#include "runtime/events.h"
#include "runtime/ref.h"
#include "shell/widgets.h"
#include "tools/level_editor/condition_widgets.h"
#include "tools/level_editor/editor_layout.h"
#include "tools/level_editor/painting.h"

namespace puzzle {
class o_flexible_ratio_table;
class o_dots_sprite_settings;
class o_dots_animations_settings;
}  // namespace puzzle

namespace tools {

// The puzzle level editor: paints a board, sets its conditions, plays it and keeps it in a level file. It stands in
// for the story: the game that it starts has no story, menu, clock or store, and keeps the player's files untouched.
class o_dots_level_editor : public runtime::Object, public runtime::Listener<platform::DialogAnswer> {
 public:
  static constexpr int kDepth = 0;
  static constexpr int kBrowserDepth = 5;

  enum class Screen { main, conditions, flexible_ratio, sprites, animations };

  // Shows a level on the board, the condition rows and the ratio table; the name stays.
  void apply_level(const puzzle::Level& level);
  // The browser has closed.
  void show_again() { is_hidden = false; }
  void on_event(const platform::DialogAnswer& answer) override;

  // The board and what it is saved with, as a level file.
  std::string level_text() const;
  const puzzle::Grid<puzzle::dots_cell>& board() const { return grid_of_level_editor; }
  const BoardPlacement& placement() const { return placement_; }
  Screen screen() const { return screen_; }
  bool is_gray() const;

  std::string level_name = "New level";
  std::string level_save_time;
  // While a test level runs or the browser is open.
  bool is_hidden = false;

 private:
  struct Commands {
    runtime::Ref<shell::o_button> test_button, conditions_button, resize_button, clear_level_button, sprites_button,
        animations_button, save_button, load_button, import_button, back_editor_button, flexible_ratio_setup_button;
    runtime::Ref<shell::o_radio_button> gray_mode_button, delay_button;
    runtime::Ref<shell::o_button> left_button, right_button, left_button_2, right_button_2;
    runtime::Ref<shell::o_text_button> input_button;
  };

  // Answers of the dialogs, waiting until the editor shows.
  struct Pending {
    std::optional<platform::DialogId> save_input, level_name_input, width_input, height_input;
    std::string new_save_input;
    std::string new_level_name_input;
    int new_level_width = -1;
    int new_level_height = -1;
  };

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_drag_start(const runtime::Drag& drag) override;
  void on_drag(const runtime::Drag& drag) override;

  void create_commands();
  void create_value_controls();
  void step_scrolling();
  void step_visibility();
  void step_palette();
  void step_values();
  void step_commands();
  void step_screen_commands();
  void step_file_commands();
  void step_painting();
  void choose_row(int row);

  void start_test();
  void end_test();
  void write_pending_save();
  void apply_pending_import();
  void apply_pending_resize();
  void clear_level();
  void open_browser();
  void hide();

  void draw_name() const;
  void draw_scroll_bar() const;
  void draw_board() const;
  void draw_chosen_piece() const;

  const palette_entry& chosen_row() const;
  double palette_range() const;

  puzzle::Grid<puzzle::dots_cell> grid_of_level_editor{6, 6};
  BoardPlacement placement_;
  Screen screen_ = Screen::main;
  double button_height_ = 0;
  double scroll_ = 0;
  double scroll_lerp_ = 0;
  double condition_scroll_ = 0;
  std::optional<double> drag_begin_;
  std::optional<puzzle::CellPos> cursor_;
  Brush brush_;
  int chosen_object_index_ = 0;
  int chosen_object_property_index_ = 0;
  int chosen_object_property_two_index_ = 0;
  std::string current_save_;
  bool is_testing_from_main_ = true;
  Pending pending_;

  Commands commands_;
  std::vector<runtime::Ref<shell::o_button>> palette_buttons_;
  ConditionWidgets conditions_;
  runtime::Ref<puzzle::o_flexible_ratio_table> ratio_table_;
  runtime::Ref<puzzle::o_dots_sprite_settings> sprite_panel_;
  runtime::Ref<puzzle::o_dots_animations_settings> animation_panel_;
};

// Makes the editor in an empty world: debug mode, the Russian tables, an in-memory wallet of 1000 coins and 20 of
// each booster, and value files that never reach the disk.
void dots_level_editor_start();

}  // namespace tools
