#include "puzzle/pieces/gravity_box.h"

#include <utility>

#include "core/debug.h"
#include "core/sounds.h"
#include "puzzle/pieces/blocks.h"
#include "puzzle/pieces/drawing.h"

namespace puzzle {
using namespace runtime;
namespace {

// The box is drawn once more over its piece, which shows through.
constexpr double kLidAlpha = 0.43;

}  // namespace

void o_dots_gravity_box::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::gravity_box);
  if (!content_) return;
  hold(static_cast<FallingPiece&>(board.create_loose_piece(*content_, cell, Arrival::in_place)));
  held()->stop_moving();
}

void o_dots_gravity_box::on_end_step() {
  // A dot that the shuffle sends here makes its own way in.
  if (!held() || held()->is_moving()) return;
  held()->position = position;
  held()->scale_x = scale_x;
}

void o_dots_gravity_box::on_hit() {
  if (hp != 1) return;
  const double delay = destroy_delay + kCrackDelay;
  animation.start_delayed(Animation::hit, delay);
  core::sound_arr_play(core::Sfx::grav_block_hit, delay);
  core::log("hit", delay);
}

// It keeps its cell to the last, for its piece.
void o_dots_gravity_box::on_destroy_sequence() {
  if (!std::exchange(is_breaking_, true)) {
    animation.start_delayed(Animation::destroy, destroy_delay);
    core::sound_arr_play(core::Sfx::grav_block_destroy, destroy_delay);
    core::log("destroy", destroy_delay);
  } else if (animation.is_complete(Animation::destroy)) {
    release();
    destroy();
  }
}

void o_dots_gravity_box::release() {
  FallingPiece* piece = held();
  if (!piece) return;
  piece->put_in(cell);
  piece->stop_moving();
  piece->position = board.layout.centre_of(cell);
  piece->scale_x = 1;
  piece->alpha = 1;
}

void o_dots_gravity_box::on_draw() { draw_art(animation.sprite(), breakable_frame(*this)); }

void o_dots_gravity_box::draw_label() const {
  draw_sprite(animation.sprite(), position,
              {.frame = breakable_frame(*this), .scale = kArtScale * scale_x, .alpha = kLidAlpha * alpha});
}

}  // namespace puzzle
