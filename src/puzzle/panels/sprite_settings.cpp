/*
 * Lists the piece sprites, the dot palette and the sounds as buttons, and acts on their clicks
 * while debug mode is on. on_create makes the buttons; each step then handles the clicks, places
 * the rows and eases the list towards `scroll`, which dragging and the wheel change. The sounds
 * must be placed after the sprite rows, since they start from the bottom edge of the last one.
 */
#include "puzzle/panels/sprite_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "puzzle/board/palette.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kGap = 10;
constexpr double kRegionTop = 70;
constexpr double kPaletteX = 250;
constexpr double kPreviewScale = 1.1;
constexpr double kPreviewGap = 50;

std::string palette_label() { return fmt::format("Color: {}", dots_palette().color_variant); }

std::string sound_label(core::Sfx entry) {
  return fmt::format("{}:{}", core::sound_arr_label(entry), core::sound_arr_get_index(entry).name());
}

// Drawn in the colour of their dot, like on the board.
bool is_tinted(const sprite_entry& entry) {
  using enum dots_type;
  return entry.type == dot || entry.type == pacman || entry.type == color_block || entry.type == key;
}

}  // namespace

void o_dots_sprite_settings::on_create() {
  const bool is_debug = core::debug_is_debug_mode();
  // One gap is already in here, and step_sprite_rows adds a second: a line height of 30 puts the
  // rows 50 apart.
  button_height_ = line_height(core::f_widget) + kGap;
  sprites_region_y_ = core::screen_shift_top() + kRegionTop;

  for (const sprite_entry& entry : piece_sprite_table()) {
    sprite_rows_.push_back({&entry, {entry.sprite}, 0, add_button({kGap, 0}, std::string(entry.label))});
  }
  dots_dot_colors_init(dots_palette().color_variant);
  color_variant_button_ = add_button({kPaletteX, sprites_region_y_}, palette_label());
  add_back_button();
  if (is_debug) {
    for (const core::Sfx entry : first_enumerators<core::Sfx, core::kSfxCount>()) {
      // Place and text are left blank, since step_sounds sets both in every step.
      if (core::sound_arr_variants(entry).size() >= 2) sounds_.push_back({entry, add_button({0, 0}, "")});
    }
  }
  // In play no developer control shows, whatever was made before this.
  if (!is_debug) for_each<shell::Widget>([](shell::Widget& widget) { widget.visible = false; });
}

// Asked again at each on_end_step, so the buttons of an open panel go when debug mode is turned
// off.
bool o_dots_sprite_settings::is_serving_buttons() const { return core::debug_is_debug_mode(); }

void o_dots_sprite_settings::on_drag(const Drag& drag) { scroll += drag.delta.y; }

void o_dots_sprite_settings::on_step() {
  if (!core::debug_is_debug_mode()) return;
  step_back_button();
  step_sprite_rows();
  if (color_variant_button_->is_clicked) {
    // A reference into the palette itself, so palette_label reads the new number below.
    int& variant = dots_palette().color_variant;
    variant = (variant + 1) % kColorVariants;
    dots_dot_colors_init(variant);
    color_variant_button_->text = palette_label();
  }
  step_sounds();
  // Covers half of the remaining way in each step: with `scroll` at 40 it goes from 0 to 20, 30,
  // 35. The rows were placed before this, so they follow one step later.
  scroll_lerp_ += (scroll - scroll_lerp_) / 2;
  scroll += kPanelWheelSpeed * pointer().wheel;
}

// Only rows with a choice are offered, one under the other below the palette button.
void o_dots_sprite_settings::step_sprite_rows() {
  int offered = 0;
  for (SpriteRow& row : sprite_rows_) {
    const int count = static_cast<int>(row.variants.size());
    if (count < 2) continue;
    ++offered;
    if (row.button->is_clicked) row.chosen = (row.chosen + 1) % count;
    // `offered` is already 1 for the first row, which puts it one row below the palette button.
    row.button->position.y = sprites_region_y_ + offered * (button_height_ + kGap) + scroll_lerp_;
  }
}

// Below the last sprite row, which stays at the top unless it has a choice, and below the palette button, which
// would cover them otherwise. They do not scroll.
void o_dots_sprite_settings::step_sounds() {
  // Needs at least one sprite row, as `back` on an empty vector is undefined.
  const double rows_bottom = sprite_rows_.back().button->box().bottom();
  double y = std::max(rows_bottom, color_variant_button_->box().bottom()) + kGap;
  for (const auto& [entry, button] : sounds_) {
    if (button->is_clicked) core::sound_arr_choose_next_variant(entry);
    button->text = sound_label(entry);
    button->position = {0, y};
    y += button->size().y + kGap;
  }
}

void o_dots_sprite_settings::on_end_step() {
  DeveloperPanel::on_end_step();
  // The base class has just set `visible` for every button, so this must come second and can only
  // narrow it.
  for (const SpriteRow& row : sprite_rows_) row.button->visible = row.button->visible && row.variants.size() > 1;
}

void o_dots_sprite_settings::on_draw() {
  draw_rect(view_rect(), kWhite);
  for (const SpriteRow& row : sprite_rows_) {
    if (row.variants.size() < 2) continue;
    const Rect button = row.button->box();
    const double side = kPreviewScale * button.h;
    const Rect preview{button.right() + kPreviewGap, button.y, side, side};
    const Color tint = is_tinted(*row.entry) ? dots_display_color(dots_color::green) : kWhite;
    draw_sprite_stretched(row.variants[row.chosen], preview, {.color = tint});
    draw_text(std::to_string(row.chosen), {preview.right() + kPreviewGap, preview.centre().y},
              {.font = core::f_widget, .anchor = Anchor::left});
  }
}

}  // namespace puzzle
