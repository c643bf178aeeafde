#pragma once

#include "puzzle/board/animation_database.h"
#include "puzzle/panels/panel.h"

namespace puzzle {

// Chooses among the sprites of each animation that lists several. A choice holds for animations started after it.
class o_dots_animations_settings : public DeveloperPanel {
 public:
  // How far the list has been moved down.
  double scroll = 0;

 private:
  struct Row {
    // Empty under another row of the same system.
    std::string_view heading;
    animation_record* record;
    double top;
    runtime::Ref<shell::o_button> button;
  };

  void on_create() override;
  void on_drag(const runtime::Drag& drag) override;
  void on_step() override;
  void on_draw() override;

  std::vector<Row> rows_;
};

}  // namespace puzzle
