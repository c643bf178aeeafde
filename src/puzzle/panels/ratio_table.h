#pragma once

#include <vector>

#include "puzzle/level/flexible_ratio.h"
#include "runtime/ref.h"

namespace shell {
class o_text_button;
}

namespace puzzle {

// A level's colour steering as a table of fields for the designer, hidden until `visible` is set.
// An entry is kept to two decimals; one that is no number is reported and taken back.
class o_flexible_ratio_table : public runtime::Object {
 public:
  o_flexible_ratio_table() { visible = false; }

  // In place of the table so far.
  void build(std::vector<ratio_column> columns);
  const std::vector<ratio_column>& columns() const { return columns_; }

 private:
  struct Field {
    // Points into `columns_`.
    double* value;
    runtime::Ref<shell::o_text_button> button;
  };

  void on_begin_step() override;
  void on_end_step() override;
  void on_destroy() override { remove_fields(); }
  void remove_fields();

  std::vector<ratio_column> columns_;
  std::vector<Field> fields_;
};

}  // namespace puzzle
