#pragma once

#include <vector>

#include "core/sounds.h"
#include "puzzle/board/sprites.h"
#include "puzzle/panels/panel.h"

namespace puzzle {

// The developers' page of the piece sprites, the palette of the dots and the variants of each sound that has several.
// Nothing is saved. It serves its buttons only in debug mode; made outside it, it hides every developer button there
// is, whoever made it.
class o_dots_sprite_settings : public DeveloperPanel {
 public:
  // How far the sprite rows are moved down; whoever shows the panel sets it to 0.
  double scroll = 0;

 private:
  struct SpriteRow {
    const sprite_entry* entry;
    // Only the panel chooses among them: the board always draws the table's own sprite.
    std::vector<runtime::Sprite> variants;
    int chosen = 0;
    runtime::Ref<shell::o_button> button;
  };
  struct SoundRow {
    core::Sfx entry;
    runtime::Ref<shell::o_button> button;
  };

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_drag(const runtime::Drag& drag) override;
  void on_draw() override;
  bool is_serving_buttons() const override;

  void step_sprite_rows();
  void step_sounds();

  double button_height_ = 0;
  double sprites_region_y_ = 0;
  double scroll_lerp_ = 0;
  std::vector<SpriteRow> sprite_rows_;
  runtime::Ref<shell::o_button> color_variant_button_;
  std::vector<SoundRow> sounds_;
};

}  // namespace puzzle
