/*
 * Shows a scrollable list of the animations that offer a choice of sprites, and lets a click on a
 * row's button move to the next variant. on_create lays out the rows once, on_step handles clicks
 * and scrolling, and on_draw shows the variant now held in each record.
 */
#include "puzzle/panels/animations_settings.h"

#include <utility>

#include "core/fonts.h"
#include "puzzle/board/palette.h"
#include "runtime/input.h"
#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kMargin = 10;
constexpr double kRowHeight = 80;
constexpr double kPreviewSize = 64;
constexpr double kIndexX = 94;
constexpr double kButtonX = 160;

double heading_height() { return 1.5 * line_height(core::f_widget); }

}  // namespace

void o_dots_animations_settings::on_create() {
  double top = kMargin;
  for (const AnimationSystem system : kAnimationSystems) {
    std::string_view heading = name_of(system);
    for (const Animation animation : kAnimations) {
      animation_record* record = db_animations().find(system, animation);
      if (!record || !record->has_choice) continue;
      if (!heading.empty()) top += heading_height();
      shell::o_button& button = add_button({kButtonX, top}, std::string(name_of(animation)));
      // Only the first row of a system takes the heading; the exchange leaves it empty for the
      // rest. The row keeps a pointer to the record, which must therefore stay in place while the
      // panel lives.
      rows_.push_back({std::exchange(heading, {}), record, top, button});
      top += kRowHeight;
    }
  }
  add_back_button();
}

void o_dots_animations_settings::on_drag(const Drag& drag) {
  if (visible) scroll += drag.delta.y;
}

void o_dots_animations_settings::on_step() {
  if (!visible) return;
  step_back_button();
  scroll += kPanelWheelSpeed * pointer().wheel;
  for (const Row& row : rows_) {
    int& variant = row.record->sprite_variant;
    // With three variants the clicks go 0, 1, 2 and back to 0, written straight into the record.
    if (row.button->is_clicked) variant = (variant + 1) % static_cast<int>(row.record->variants.size());
    // row.top stays as laid out, and the scroll is added anew each step, so offsets do not
    // accumulate.
    row.button->position.y = row.top + scroll;
  }
}

void o_dots_animations_settings::on_draw() {
  for (const Row& row : rows_) {
    const double top = row.top + scroll;
    const int variant = row.record->sprite_variant;
    draw_text(row.heading, {kMargin, top - heading_height()}, {.font = core::f_widget});
    draw_sprite_stretched(row.record->variants[variant].sprite, {kMargin, top, kPreviewSize, kPreviewSize},
                          {.color = dots_display_color(dots_color::green)});
    draw_text(std::to_string(variant), {kIndexX, top}, {.font = core::f_widget});
  }
}

}  // namespace puzzle
