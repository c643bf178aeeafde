/*
 * Builds the conditions panel's widgets from the rows of conditions_array() and carries values
 * both ways between them and a LevelConditions. create() has to run first and only once, because
 * it appends one Row for each table row and the other methods pair the two lists by index. show()
 * writes a level into the widgets, conditions() reads them back through the getters that take a
 * key, and place() moves and hides them without touching their values.
 */
#include "tools/level_editor/condition_widgets.h"

#include <charconv>
#include <cmath>

#include "core/to_text.h"
#include "puzzle/level/entry_format.h"
#include "puzzle/level/level_file.h"
#include "runtime/json.h"
#include "runtime/maths.h"
#include "tools/level_editor/conditions_table.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

// From the left edge of the panel; wide enough for the longest toggle ("Change Color Dots") and four-digit values.
constexpr double kPileX = 252;
constexpr double kGoalX = 352;
constexpr double kPercentX = 490;

// A row holds only the widgets that its table row asks for, so the reference may be empty and is
// tested first.
void set_visible(const auto& widget, bool is_visible) {
  if (widget) widget->visible = is_visible;
}

void set_y(const auto& widget, double y) {
  if (widget) widget->position.y = y;
}

}  // namespace

// The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty text give 0.
// from_chars also accepts "inf" and "nan", hence the isfinite test.
double field_number(std::string_view text) {
  double number = 0;
  const auto [end, fault] = std::from_chars(text.begin(), text.end(), number);
  return fault == std::errc() && end == text.end() && std::isfinite(number) ? number : 0;
}

// The text is parsed twice, since the loaded Level no longer tells whether a pile was absent from
// the file or merely had a size of 0.
Level editor_level_load(std::string_view text, std::string_view source_name) {
  Level level = dots_level_load(text, source_name);
  const Json file = json_parse_or_throw(text, source_name);
  const Json& bags = json_member(file, "chance");
  for (const pile_key pile : kPileKeys) {
    const std::string_view name = pile_name(pile);
    // A pile that the file does describe wins, even over a bag entry for the same name.
    if (!json_member(json_member(file, "pile"), name).is_null()) continue;
    const std::optional<int> size = json_int(json_member(bags, name));
    // A size that is no integer or lies outside 0 to kMaxCount is passed over, leaving what
    // dots_level_load() set.
    if (size && *size >= 0 && *size <= kMaxCount) level.conditions.piles[pile].size = *size;
  }
  return level;
}

void ConditionWidgets::create(double left) {
  for (const condition_row& layout : conditions_array()) {
    Row row;
    if (layout.toggle)
      row.toggle =
          shell::ui_radio_button_create({left, 0}, std::string(layout.toggle->label), layout.toggle->starts_on);
    if (layout.pile) {
      row.pile = shell::ui_text_button_create({left + kPileX, 0}, std::string(layout.pile->prefix),
                                              std::string(layout.pile->default_text));
      row.percent = shell::ui_text_button_create({left + kPercentX, 0}, std::string(kPercentPrefix),
                                                 std::string(kPercentDefault));
    }
    if (layout.goal) {
      row.goal = shell::ui_text_button_create({left + kGoalX, 0}, std::string(layout.goal->prefix),
                                              std::string(layout.goal->default_text));
    }
    // Pushed even if some widgets are missing, so that index i means the same row here and in the
    // table.
    rows_.push_back(row);
  }
  place(0, 0, false);
}

void ConditionWidgets::place(double top, double pitch, bool is_shown) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    const double y = top + static_cast<double>(i) * pitch;
    for (const auto* widget : {&row.pile, &row.goal, &row.percent}) {
      set_y(*widget, y);
      set_visible(*widget, is_shown);
    }
    set_y(row.toggle, y);
    set_visible(row.toggle, is_shown);
    // This comes after the loop above has shown everything, so it overrides it. The goal stays
    // visible, because conditions() reads a goal whether or not the toggle is on.
    if (row.toggle && !row.toggle->is_true) {
      set_visible(row.pile, false);
      set_visible(row.percent, false);
    }
  }
}

// The second bound makes every key unknown before create() has run, instead of reading past the
// end of rows_.
const ConditionWidgets::Row* ConditionWidgets::find(std::string_view key) const {
  const auto layouts = conditions_array();
  for (std::size_t i = 0; i < layouts.size() && i < rows_.size(); ++i) {
    if (layouts[i].key == key) return &rows_[i];
  }
  return nullptr;
}

double ConditionWidgets::ui_get_is_enable(std::string_view key) const {
  const Row* row = find(key);
  return row && row->toggle && row->toggle->is_true ? 1 : 0;
}

double ConditionWidgets::ui_get_goal_value(std::string_view key) const {
  const Row* row = find(key);
  return row && row->goal ? field_number(row->goal->text) : 0;
}

double ConditionWidgets::ui_get_chance_value(std::string_view key) const {
  const Row* row = find(key);
  return row && row->pile ? field_number(row->pile->text) : 0;
}

double ConditionWidgets::ui_get_additional_value(std::string_view key) const {
  const Row* row = find(key);
  return row && row->percent ? field_number(row->percent->text) : 0;
}

// The ratios pass straight through, as no widget here holds them. Whatever no table row sets keeps
// the default of LevelConditions.
LevelConditions ConditionWidgets::conditions(std::vector<ratio_column> ratios) const {
  LevelConditions read{.ratios = std::move(ratios)};
  for (const condition_row& layout : conditions_array()) {
    if (layout.color) read.is_color_enabled[*layout.color] = ui_get_is_enable(layout.key) != 0;
    if (layout.pile_kind) {
      // The size is rounded to a whole number, but the percent keeps its fraction.
      read.piles[*layout.pile_kind] = {.is_enabled = ui_get_is_enable(layout.key) != 0,
                                       .size = round_to_int(ui_get_chance_value(layout.key)),
                                       .percent = ui_get_additional_value(layout.key)};
    }
    // "max_turns" is the one table row with a goal field and no goal kind, so the second branch is
    // reached for it alone.
    if (layout.goal_kind) {
      read.goals[*layout.goal_kind] = round_to_int(ui_get_goal_value(layout.key));
    } else if (layout.goal) {
      read.max_turns = round_to_int(ui_get_goal_value(layout.key));
    }
  }
  return read;
}

// Only values change here. A pile field whose toggle has just been switched appears or vanishes at
// the next place().
void ConditionWidgets::show(const LevelConditions& conditions) {
  const auto layouts = conditions_array();
  for (std::size_t i = 0; i < layouts.size() && i < rows_.size(); ++i) {
    const condition_row& layout = layouts[i];
    const Row& row = rows_[i];
    if (layout.color && row.toggle) row.toggle->is_true = conditions.is_color_enabled[*layout.color];
    if (layout.pile_kind) {
      const Pile& pile = conditions.piles[*layout.pile_kind];
      if (row.toggle) row.toggle->is_true = pile.is_enabled;
      if (row.pile) row.pile->text = core::to_text(pile.size);
      if (row.percent) row.percent->text = core::to_text(pile.percent);
    }
    if (!row.goal) continue;
    row.goal->text = core::to_text(layout.goal_kind ? conditions.goals[*layout.goal_kind] : conditions.max_turns);
  }
}

}  // namespace tools
