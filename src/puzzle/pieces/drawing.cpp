/*
 * Works out the frame of a piece that cracks before it breaks, and fits a number onto a piece's
 * art.
 */
#include "puzzle/pieces/drawing.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

// The dark plate in the middle of a piece's art.
constexpr double kNumberWidth = 30;

}  // namespace

int breakable_frame(const Piece& piece) {
  if (piece.animation.current() != Animation::idle) return piece.animation.frame();
  // Adds back the hit whose animation is still waiting: hp 1 with a start pending shows 2, hence
  // frame 1, and frame 0 once nothing is pending. The clamp keeps 0 hp at frame 0 and more than
  // two hits at frame 1.
  const int shown_hp = piece.hp + (piece.animation.is_start_pending() ? 1 : 0);
  return std::clamp(shown_hp - 1, 0, 1);
}

void draw_number_on(const Piece& piece, int number, Font font, double scale, double angle) {
  const std::string text = std::to_string(number);
  draw_text(text, piece.position,
            {.font = font,
             .color = kWhite,
             .alpha = piece.alpha,
             .anchor = Anchor::centre,
             .scale = scale * scale_to_fit(text, font, kNumberWidth),
             .angle = angle});
}

}  // namespace puzzle
