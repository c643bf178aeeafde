#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/level.h"
#include "runtime/object.h"
#include "runtime/ref.h"
#include "runtime/surface.h"
#include "shell/widgets.h"
#include "tools/level_editor/level_editor.h"
#include "tools/level_editor/level_folder.h"

namespace tools {

// What a row of the browser says of its level: the save time, the colour goals and the turn budget.
std::string browser_row_text(const puzzle::Level& level);
// A name matches when it and the search agree as far as the shorter of them goes.
bool is_search_match(std::string_view name, std::string_view search);
// The text typed since the browser was first opened: '\b' rubs out a character, Delete clears it all.
std::string edit_typed_text(std::string text, std::string_view typed, bool is_cleared);

// The editor's file screen: a row for each level file with a picture of its board, and Load, Delete and Export.
// A file that is no valid level is left out, with a report. Typing on a desktop filters the rows by name.
class o_dots_save_manager : public runtime::Object {
 public:
  explicit o_dots_save_manager(o_dots_level_editor& editor) : editor_(editor) {}

  struct level_file_entry {
    LevelFile file;
    // The file's first line.
    std::string save;
    puzzle::Level level;
    runtime::Surface sprite;
    runtime::Ref<shell::o_button> load_button, delete_button, export_button;
  };

  const std::vector<level_file_entry>& entries() const { return list_of_saves_; }

 private:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void on_drag_start(const runtime::Drag& drag) override;
  void on_drag(const runtime::Drag& drag) override;

  void read_files();
  double scroll_range() const;
  double row_top(int index) const;
  // False when the browser has closed.
  bool step_row(int index);
  void step_search();
  void filter(const std::string& search);
  void step_scroll_bar();
  void load(const level_file_entry& entry);
  void remove(int index);
  void close();
  void draw_row(const level_file_entry& entry, double top) const;

  runtime::Ref<o_dots_level_editor> editor_;
  std::vector<level_file_entry> list_of_saves_;
  // Indexes into list_of_saves_.
  std::vector<int> list_of_saves_filtered_;
  double scroll_ = 0;
  double scroll_lerp_ = 0;
  bool is_scroll_bar_clicked_ = false;
  double save_region_y_ = 0;
  double save_region_height_ = 0;
  std::optional<double> drag_begin_;
  runtime::Ref<shell::o_button> back_button_;
  std::string search_text_;
};

}  // namespace tools
