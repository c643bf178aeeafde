#pragma once

#include "core/sounds.h"
#include "puzzle/panels/panel.h"

namespace puzzle {

// Cycles the palette of the dots, and the variant of each sound that has several. Nothing is saved.
class o_dots_sprite_settings : public DeveloperPanel {
 private:
  struct SoundRow {
    core::Sfx entry;
    runtime::Ref<shell::o_button> button;
  };

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  runtime::Ref<shell::o_button> color_variant_button_;
  std::vector<SoundRow> sounds_;
};

}  // namespace puzzle
