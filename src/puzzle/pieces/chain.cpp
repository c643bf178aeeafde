/*
 * Wears down the layers that tie a piece to its cell: a hit that leaves one layer plays the
 * breaking animation over it, and the loss of the last one breaks the chain apart.
 */
#include "puzzle/pieces/chain.h"

#include <algorithm>

#include "core/sounds.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Sprite kInnerLayer{"s_chain"};
constexpr double kBreakSeconds = 0.4;
constexpr double kFreesPieceAt = 0.9;

}  // namespace

void o_dots_chain::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::chain);
}

void o_dots_chain::on_hit() {
  // The hit is already off hp here, so 1 means that the outer layer has just gone;
  // on_destroy_sequence deals with the last.
  if (hp != 1) return;
  animation.start_delayed(Animation::destroy, destroy_delay);
  core::sound_arr_play(core::Sfx::chain_destroy);
}

void o_dots_chain::on_destroy_sequence() {
  if (!break_apart(Animation::destroy, kBreakSeconds, kFreesPieceAt)) return;
  board.tutorial.is_chain_was_destroy = true;
  core::sound_arr_play(core::Sfx::chain_destroy);
}

// The animation shows the outermost layer. Of two layers that is the mirrored one.
void o_dots_chain::draw_label() const {
  const bool is_idle = animation.current() == Animation::idle;
  const bool is_losing_layer = !is_idle || animation.is_start_pending();
  // A lost layer counts until its animation is over: hp 1 with the start still pending gives 2, so
  // the outer layer stays at frame 1. The floor of 1 keeps the idle frame from falling to -1.
  const int layers = std::max(hp + (is_losing_layer ? 1 : 0), 1);
  if (layers > 1) draw_art(kInnerLayer);
  const double scale = kArtScale * scale_x;
  draw_sprite(animation.sprite(), position,
              {.frame = is_idle ? layers - 1 : animation.frame(),
               .scale = {layers > 1 ? -scale : scale, scale},
               .alpha = alpha});
}

}  // namespace puzzle
