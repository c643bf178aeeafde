#include "puzzle/panels/sprite_settings.h"

#include <fmt/core.h>

#include "core/display.h"
#include "puzzle/board/palette.h"
#include "runtime/draw.h"
#include "runtime/view.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Vec2 kPaletteButton{250, 70};
constexpr double kGap = 10;

std::string palette_label() { return fmt::format("Color: {}", dots_palette().color_variant); }

std::string sound_label(core::Sfx entry) {
  return fmt::format("{}:{}", core::sound_arr_label(entry), core::sound_arr_get_index(entry).name());
}

}  // namespace

void o_dots_sprite_settings::on_create() {
  color_variant_button_ = add_button(kPaletteButton + Vec2{0, core::screen_shift_top()}, palette_label());
  double bottom = color_variant_button_->box().bottom();
  for (const core::Sfx entry : first_enumerators<core::Sfx, core::kSfxCount>()) {
    if (core::sound_arr_variants(entry).size() < 2) continue;
    sounds_.push_back({entry, add_button({kGap, bottom + kGap}, sound_label(entry))});
    bottom = sounds_.back().button->box().bottom();
  }
}

void o_dots_sprite_settings::on_step() {
  if (color_variant_button_->is_clicked) {
    int& variant = dots_palette().color_variant;
    variant = (variant + 1) % kColorVariants;
    color_variant_button_->text = palette_label();
  }
  for (const auto& [entry, button] : sounds_) {
    if (!button->is_clicked) continue;
    core::sound_arr_choose_next_variant(entry);
    button->text = sound_label(entry);
  }
}

void o_dots_sprite_settings::on_draw() { draw_rect(view_rect(), kWhite); }

}  // namespace puzzle
