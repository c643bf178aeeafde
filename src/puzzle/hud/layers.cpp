/*
 * Draws the player's path and the labels of pieces. The line goes from piece to piece along the
 * board's path and on to the pointer. The label layer works upwards: labels by type, then the
 * flash, then the chips that a colour hit is destroying. flash() draws nothing itself; it starts a
 * tween of the alpha that on_draw reads.
 */
#include "puzzle/hud/layers.h"

#include "puzzle/board/dot.h"
#include "puzzle/board/palette.h"
#include "runtime/input.h"
#include "runtime/view.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kChainLineWidth = 8;

constexpr double kFlashAlpha = 0.35;
constexpr double kFlashSeconds = 0.15;
constexpr double kFlashDelay = 0.05;

// From the bottom up: what covers a cell lies over the numbers of the piece in it.
constexpr std::array kLabelOrder{dots_type::pacman, dots_type::bug,  dots_type::charge_bomb, dots_type::turn_block,
                                 dots_type::dot,    dots_type::key,  dots_type::chain,       dots_type::gravity_box,
                                 dots_type::portal, dots_type::lock, dots_type::gate};

}  // namespace

void draw_chain_line(Vec2 from, Vec2 to, Paint paint) { draw_line(from, to, paint, kChainLineWidth, Cap::round); }

void o_layer_chain_line::on_draw() {
  const Piece* previous = nullptr;
  for (const Piece* piece : board.path.pieces) {
    // Each stretch has the colour of the piece it leaves, not of the one it reaches.
    if (previous) draw_chain_line(previous->position, piece->position, dots_display_color(previous->color));
    previous = piece;
  }
  // The loose end follows the pointer until is_square_action is set. With an empty path, previous
  // is still null and nothing is drawn.
  if (previous && !board.path.is_square_action) {
    draw_chain_line(previous->position, pointer().position, dots_display_color(previous->color));
  }
}

void o_layer_labels::flash() {
  // A flash may be asked for while the last one is still fading; stopping that one keeps two
  // tweens from writing the same alpha. A full run takes 0.05 + 0.15 + 0.15 = 0.35 seconds.
  flash_.stop();
  flash_ = tween(*this, flash_alpha_, kFlashAlpha, kFlashSeconds, {.delay = kFlashDelay})
               .then(flash_alpha_, 0, kFlashSeconds);
}

void o_layer_labels::on_draw() {
  for (const dots_type type : kLabelOrder) {
    for (const Piece& piece : board.pieces(type)) {
      if (piece.visible) piece.draw_label();
    }
  }
  if (flash_alpha_ > 0) draw_rect(view_rect(), {kWhite, flash_alpha_});
  // Drawn after the flash, and so over it, which keeps the flying chips from being paled by the
  // white.
  for (const dots_type type : {dots_type::dot, dots_type::key}) {
    for (const Chip& chip : board.pieces<Chip>(type)) {
      if (chip.is_destroyed_by_color_hit) chip.draw_flight();
    }
  }
}

}  // namespace puzzle
