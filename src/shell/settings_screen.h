#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/alarm.h"
#include "runtime/ref.h"

namespace shell {

class o_button;

// The settings tab: three switches, four entries, and in debug mode five buttons.
class o_menu_settings : public runtime::Object {
 private:
  struct Row {
    // One for each value. A row with several is a switch, and a tap moves it on to the next.
    std::vector<std::string> labels;
    // Runs after each tap, with the row's value.
    std::function<void(int)> apply;
    // A switch's key in the settings file.
    std::string_view key;
    int value = 0;
  };

  struct DebugButton {
    runtime::Ref<o_button> button;
    void (*action)();
  };

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;

  void add_switch(std::string_view key, std::vector<std::string> labels, int default_value, void (*apply)(int));
  void add_entry(std::string label, void (*action)());
  void create_debug_buttons();
  void step_rows();
  static void tap(Row& row);

  std::vector<Row> rows_;
  std::vector<DebugButton> debug_buttons_;
  std::optional<std::size_t> selected_menu_element_;
  runtime::Alarm highlight_{*this, [this] { selected_menu_element_.reset(); }};
};

}  // namespace shell
