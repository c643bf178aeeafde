/*
 * Draws what the editor shows besides its widgets: the background, the level's name and save time,
 * the palette's scroll bar, the board and the chosen piece. on_draw() picks the parts by screen
 * and by whether a test or the browser exists, and the rest read the editor's state without
 * changing it.
 */
#include "core/display.h"
#include "core/fonts.h"
#include "puzzle/flow/level_core.h"
#include "runtime/draw.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "runtime/world.h"
#include "tools/level_editor/cell_renderer.h"
#include "tools/level_editor/editor_look.h"
#include "tools/level_editor/level_editor.h"
#include "tools/level_editor/save_manager.h"

namespace tools {
using namespace puzzle;
using namespace runtime;
namespace {

constexpr Color kNameDuringTest{192, 192, 192};
constexpr double kEraserAlpha = 0.7;
constexpr double kPieceSide = 80;
constexpr double kBarLength = 80;
constexpr Rect kBarStrip{3, 0, 3, kBarLength};
constexpr double kNameTop = 5;
constexpr double kNameTopDuringTest = 105;
constexpr double kTimeTopDuringTest = 150;

}  // namespace

void o_dots_level_editor::on_draw() {
  const bool is_testing = exists<o_dots_core>();
  const bool is_browsing = exists<o_dots_save_manager>();
  if (!is_testing && !is_browsing) draw_editor_background(is_gray());
  if (screen_ == Screen::flexible_ratio) return;
  // Comes before the is_hidden test on purpose: a test begun from the main screen hides the editor
  // but keeps the name in view.
  if (!is_browsing && (screen_ == Screen::main || (is_testing && is_testing_from_main_))) draw_name();
  if (is_hidden || screen_ != Screen::main) return;
  draw_scroll_bar();
  draw_board();
  draw_chosen_piece();
}

void o_dots_level_editor::draw_name() const {
  const bool is_testing = exists<o_dots_core>();
  const double top = core::screen_shift_top();
  const Color color = is_testing ? kNameDuringTest : kBlack;
  const double name_y = top + (is_testing ? kNameTopDuringTest : kNameTop);
  draw_text(level_name, {view_size().x / 2, name_y}, {.font = core::f_widget, .color = color, .anchor = Anchor::top});
  // During a test the time has a fixed place; otherwise it follows 5 below the measured height of
  // the name.
  const double time_y = is_testing ? top + kTimeTopDuringTest : name_y + 5 + text_height(level_name, core::f_widget);
  draw_text(level_save_time, {view_size().x / 2, time_y},
            {.font = core::f_widget, .color = color, .anchor = Anchor::top});
}

void o_dots_level_editor::draw_scroll_bar() const {
  const double range = palette_range();
  // scroll_lerp_ runs from 0 down to -range, giving 0 to 1. With a palette 400 high the bar of 80
  // can travel 320, so halfway it sits 160 down. If all rows fit, it rests at the top.
  const double progress = range > 0 ? -scroll_lerp_ / range : 0;
  const double y = placement_.palette_top + (placement_.palette_height - kBarLength) * progress;
  draw_rect(kBarStrip.moved({0, y}), kEditorGray);
}

void o_dots_level_editor::draw_board() const {
  const CellDrawing how{.shift = placement_.corner(),
                        .size = kCellSpacing,
                        .radius = kDotsRadius,
                        .pulse = static_cast<double>(World::current().frame())};
  for (int x = 0; x < grid_of_level_editor.width(); ++x) {
    for (int y = 0; y < grid_of_level_editor.height(); ++y) dots_level_draw(grid_of_level_editor, {x, y}, how);
  }
}

void o_dots_level_editor::draw_chosen_piece() const {
  const Rect box{{view_size().x / 2 - kPieceSide / 2, placement_.below_field_y()}, {kPieceSide, kPieceSide}};
  // A palette row without a type is the eraser, which has no piece to draw, so a translucent
  // square stands for it.
  if (!chosen_row().type) {
    draw_rect(box, {kEditorGray, kEraserAlpha});
    return;
  }
  dots_draw_chosen_piece(brush_entry(brush_), box);
}

}  // namespace tools
