/*
 * Fits a text into the gap between the top bar and the board. The scale is lowered first, until
 * the wrapped text is low enough; the wrap width is then narrowed at that scale to even out the
 * lines, and the result is drawn centred in the gap.
 */
#include "puzzle/hud/hint.h"

#include <cmath>

#include "core/display.h"
#include "core/fonts.h"
#include "puzzle/hud/top_bar.h"
#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kSideMargin = 50;
constexpr double kSmallestScale = 0.7;
constexpr double kScaleStep = 0.05;
constexpr double kWrapStep = 30;

// The narrowest width that takes no more lines, so that no word is left alone on the last one.
double balanced_wrap(std::string_view text, double wrap) {
  // Height stands in for the number of lines: a narrower wrap is accepted as long as it makes the
  // text no higher.
  const double height = text_height(text, core::f_text_light, wrap);
  // Wrapping has added no line, so there is nothing to balance.
  if (height <= text_height(text, core::f_text_light)) return wrap;
  while (wrap > 2 * kWrapStep && text_height(text, core::f_text_light, wrap - kWrapStep) <= height) wrap -= kWrapStep;
  return wrap;
}

}  // namespace

void draw_hint(std::string_view text, const BoardLayout& layout, const HintStyle& style) {
  if (style.alpha <= 0) return;
  const Vec2 room{core::view_w() - 2 * kSideMargin, layout.top() - top_bar_bottom()};
  double scale = style.scale;
  // Wrapping is measured before scaling, so the room's width is divided by the scale: at 0.8, a
  // room 400 wide takes lines of 500. Shrinking ends near the smallest scale whether or not the
  // text fits by then, and a style that starts below it is left as it is.
  while (scale > kSmallestScale && text_height(text, core::f_text_light, room.x / scale) * scale > room.y) {
    scale -= kScaleStep;
  }
  draw_text(text, {core::view_w() / 2, std::floor(top_bar_bottom() + room.y / 2) + style.shift_y},
            {.font = core::f_text_light,
             .color = style.color,
             .alpha = style.alpha,
             .anchor = Anchor::centre,
             .wrap = balanced_wrap(text, room.x / scale),
             .scale = scale});
}

}  // namespace puzzle
