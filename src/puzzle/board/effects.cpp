/*
 * Draws the short-lived pictures and times their end. Rings and explosions watch their own tween
 * or animation and destroy themselves when it is over; a highlight stays until `dismiss` arms its
 * alarm. The highlights share one pulse that they only read, so its owner has to step it once a
 * frame and fade it when it dismisses them.
 */
#include "puzzle/board/effects.h"

#include <cmath>

#include "core/sounds.h"
#include "core/vibration.h"
#include "puzzle/board/palette.h"
#include "runtime/maths.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Sprite kRing{"spr_effect_select_dot"};
constexpr int kRingDepth = 0;
constexpr double kRingSeconds = 0.8;
constexpr double kRingShrinkSeconds = 0.2;

constexpr Sprite kHighlight{"spr_effect_booster_select"};
constexpr double kHighlightAlpha = 0.4;
// By then a pulse faded at the same moment has closed about 91% of its gap: 0.85 to the 15th power
// leaves 0.087.
constexpr int kHighlightRemovalFrames = 15;
constexpr double kPulseLarge = kArtScale;
constexpr double kPulseSmall = kArtScale * 0.88;
constexpr double kPulseHidden = 0.2;
constexpr double kPulseTurnsWithin = 0.0025;

}  // namespace

o_effect_select_dot::o_effect_select_dot(Piece& parent_dot)
    : BoardObject(parent_dot.board),
      parent_dot_(parent_dot),
      position_(parent_dot.position),
      color_(dots_display_color(parent_dot.color)) {}

void o_effect_select_dot::on_create() { life_ = tween(*this, scale_, 1, kRingSeconds).with(alpha_, 0, kRingSeconds); }

void o_effect_select_dot::on_step() {
  // The flag lets the shrinking start once; restarting the tween each frame would keep it from
  // finishing.
  if (!is_shrinking_ && (!parent_dot_ || parent_dot_->is_destroyed)) {
    is_shrinking_ = true;
    life_.stop();
    // Alpha stays where the stopped tween left it.
    life_ = tween(*this, scale_, 0, kRingShrinkSeconds);
  }
  if (life_.is_finished()) destroy();
}

void o_effect_select_dot::on_draw() {
  draw_sprite(kRing, position_, {.scale = scale_, .color = color_, .alpha = alpha_});
}

void dots_dot_effect_contour_closure(Board& board, dots_color color) {
  for (const dots_type type : {dots_type::dot, dots_type::key}) {
    for (Piece& piece : board.pieces(type)) {
      if (piece.color == color && !piece.place().is_shut()) create<o_effect_select_dot>(kRingDepth, piece);
    }
  }
  // Once for the loop, however many pieces got a ring.
  core::vibration_long();
  core::sound_arr_play(core::Sfx::square_dot);
}

o_effect_blowing_up::o_effect_blowing_up(Board& owner, CellPos cell, double angle, double delay)
    : BoardObject(owner), position_(owner.layout.centre_of(cell)), angle_(angle), delay_(delay) {}

void o_effect_blowing_up::on_create() {
  animation_.open(AnimationSystem::blowing_up);
  animation_.start_delayed(Animation::explosion, delay_);
}

void o_effect_blowing_up::on_step() {
  animation_.step();
  if (animation_.is_complete(Animation::explosion)) destroy();
}

void o_effect_blowing_up::on_draw() {
  draw_sprite(animation_.sprite(), position_, {.frame = animation_.frame(), .scale = kArtScale, .angle = angle_});
}

void BoosterPulse::restart() {
  scale_ = kPulseHidden;
  target_ = kPulseLarge;
}

void BoosterPulse::fade() {
  target_ = kPulseHidden;
  speed_ = 0.15;
}

void BoosterPulse::step() {
  scale_ = lerp(scale_, target_, speed_);
  if (std::abs(scale_ - target_) >= kPulseTurnsWithin) return;
  // The exact comparison works because `target_` is assigned only these constants. A hidden target
  // matches neither branch, so a faded pulse stays small until `restart`.
  if (target_ == kPulseSmall) {
    target_ = kPulseLarge;
    speed_ = 0.08;
  } else if (target_ == kPulseLarge) {
    target_ = kPulseSmall;
    speed_ = 0.05;
  }
}

o_effect_booster_select::o_effect_booster_select(Piece& parent_dot, const BoosterPulse& pulse)
    : BoardObject(parent_dot.board),
      parent_dot_(parent_dot),
      pulse_(pulse),
      position_(parent_dot.position),
      color_(dots_display_color(parent_dot.color)) {}

void o_effect_booster_select::dismiss() { removal_.arm(kHighlightRemovalFrames); }

void o_effect_booster_select::on_draw() {
  // Once the piece is gone, the highlight stays where it was last drawn.
  if (parent_dot_) position_ = parent_dot_->position;
  draw_sprite(kHighlight, position_, {.scale = pulse_.scale(), .color = color_, .alpha = kHighlightAlpha});
}

}  // namespace puzzle
