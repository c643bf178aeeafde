#pragma once

#include <string_view>
#include <vector>

#include "puzzle/level/level.h"
#include "runtime/ref.h"
#include "shell/widgets.h"

namespace tools {

// The widgets of the conditions panel, a row of them for each row of conditions_array().
class ConditionWidgets {
 public:
  struct Row {
    runtime::Ref<shell::o_radio_button> toggle;
    runtime::Ref<shell::o_text_button> pile;
    runtime::Ref<shell::o_text_button> goal;
    runtime::Ref<shell::o_text_button> percent;
  };

  // Creates them, hidden, with the defaults of a new level.
  void create(double left);
  // Row i at top + i × pitch. A row whose toggle is off hides its pile and its percent.
  void place(double top, double pitch, bool is_shown);

  // By a row's key, "9" or "max_turns". A text that is no number reads as 0; a key without the widget as 0.
  double ui_get_is_enable(std::string_view key) const;
  double ui_get_goal_value(std::string_view key) const;
  double ui_get_chance_value(std::string_view key) const;
  double ui_get_additional_value(std::string_view key) const;

  // What the widgets say, with the flexible ratios of the level.
  puzzle::LevelConditions conditions(std::vector<puzzle::ratio_column> ratios) const;
  // Shows a level's values.
  void show(const puzzle::LevelConditions& conditions);

  const std::vector<Row>& rows() const { return rows_; }

 private:
  const Row* find(std::string_view key) const;

  std::vector<Row> rows_;
};

// A field's text read as a decimal number; 0 when it is none.
double field_number(std::string_view text);

// A level as Import and Load show it: a pile size that an older file keeps among its colour bags, where its piles
// have none, fills that row's "Pile: " field.
puzzle::Level editor_level_load(std::string_view text, std::string_view source_name);

}  // namespace tools
