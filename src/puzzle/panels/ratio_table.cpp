/*
 * Turns columns of ratios into text fields and reads what is typed there back into the columns.
 * `build` makes a field for each row and keeps with it a pointer to the number it edits. From then
 * on each step compares text and number, stores a changed entry or keeps the old number, and
 * writes the text afresh.
 */
#include "puzzle/panels/ratio_table.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "core/to_text.h"
#include "runtime/diagnostics.h"
#include "shell/widgets.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kFirstColumnX = 30;
constexpr double kSecondColumnX = 305;
constexpr double kColumnSpacing = 85;
constexpr double kFirstRowY = 100;
constexpr double kRowSpacing = 55;

struct Row {
  const char* label;
  double* value;
  bool is_labelled_in_every_column = true;
};

std::vector<Row> rows_of(ratio_column& column) {
  return {{"Free Cells: ", &column.threshold},
          {"Link Reduced: ", &column.reduced_link_ratio, false},
          {"Link: ", &column.link_ratio, false},
          {"Square Reduced: ", &column.reduced_square_ratio, false},
          {"Square: ", &column.square_ratio, false},
          {"Red Bag: ", &column.bags[dots_color::red]},
          {"Green Bag: ", &column.bags[dots_color::green]},
          {"Blue Bag: ", &column.bags[dots_color::blue]},
          {"Yellow Bag: ", &column.bags[dots_color::yellow]},
          {"Purple Bag: ", &column.bags[dots_color::purple]}};
}

std::optional<double> ratio_from_text(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // "0.126" becomes 12.6, then 13, then 0.13. A text such as "inf" parses, and a huge number can
  // overflow in the multiplication, so the rounded value is tested for being finite; "12a" fails
  // because parsing stops before the end.
  const double rounded = std::round(value * 100) / 100;
  return error == std::errc() && end == text.end() && std::isfinite(rounded) ? std::optional(rounded) : std::nullopt;
}

}  // namespace

void o_flexible_ratio_table::build(std::vector<ratio_column> columns) {
  // The old fields point into the vector that is replaced next, so they go first. The new pointers
  // hold because nothing resizes `columns_` until the next build.
  remove_fields();
  columns_ = std::move(columns);
  for (int i = 0; i < std::ssize(columns_); ++i) {
    Vec2 position{i == 0 ? kFirstColumnX : kSecondColumnX + (i - 1) * kColumnSpacing, kFirstRowY};
    for (const Row& row : rows_of(columns_[i])) {
      const char* label = i == 0 || row.is_labelled_in_every_column ? row.label : "";
      fields_.push_back({row.value, shell::ui_text_button_create(position, label, core::to_text(*row.value))});
      fields_.back().button->visible = visible;
      position.y += kRowSpacing;
    }
  }
}

void o_flexible_ratio_table::on_begin_step() {
  for (const auto& [value, button] : fields_) {
    // An untouched field is skipped, so its number keeps decimals that an entry would lose.
    if (button->text == core::to_text(*value)) continue;
    if (const auto entered = ratio_from_text(button->text)) {
      *value = *entered;
    } else {
      report_problem(fmt::format("ratio table: \"{}\" is not a number", button->text));
    }
    // Needed after a failed entry too: otherwise the same bad text would be reported again in the
    // next step.
    button->text = core::to_text(*value);
  }
}

void o_flexible_ratio_table::on_end_step() {
  for (const Field& field : fields_) field.button->visible = visible;
}

void o_flexible_ratio_table::remove_fields() {
  for (const Field& field : fields_) field.button.destroy();
  fields_.clear();
}

}  // namespace puzzle
