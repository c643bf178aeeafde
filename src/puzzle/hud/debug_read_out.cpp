/*
 * Gathers the stage, the free cells and the refill's ratios into one string of several lines and
 * draws it in a single call, moved down by the screen's top shift.
 */
#include "puzzle/hud/debug_read_out.h"

#include <fmt/core.h>

#include "core/display.h"
#include "core/fonts.h"
#include "core/palette.h"
#include "puzzle/flow/gameflow.h"
#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Vec2 kCorner{100, 140};
constexpr double kLineSpacing = 20;

}  // namespace

void draw_debug_read_out(Board& board, const Gameflow& gameflow) {
  // Read once, so that the two chances and all the bags shown come from the same set of values.
  const ratio_column ratios = board.ratios();
  std::string text =
      fmt::format("Stage: {}\nfree cells: {}\nlink_ratio: {:.2f}\nsquare_ratio: {:.2f}",
                  gameflow_stage_string(gameflow.stage()), board.free_cells(), ratios.link_ratio, ratios.square_ratio);
  for (const dots_color color : kDotsColors)
    text += fmt::format("\n{}: {:.2f}", color_letter(color), ratios.bags[color]);
  draw_text(text, kCorner + Vec2{0, core::screen_shift_top()},
            {.font = core::f_chat_relationship, .color = core::color_gray, .line_spacing = kLineSpacing});
}

}  // namespace puzzle
