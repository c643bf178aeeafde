/*
 * Runs dots and keys from entry to removal. Each frame a chip tests for touch and then takes its
 * falling piece's step, where hits are applied; a chip whose hp runs out scores its colour,
 * charges a bomb and cracks the ice in its cell. The colour hit adds a flight off the board to
 * this. Dots also carry states of their own: chameleon colours, the powder's shield, the flask's
 * mark, and the tremble and blackout that are stepped after the shared part.
 */
#include "puzzle/board/dot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/debug.h"
#include "core/sounds.h"
#include "puzzle/board/charging.h"
#include "puzzle/board/colors.h"
#include "puzzle/board/palette.h"
#include "puzzle/board/sprites.h"
#include "puzzle/board/touch_path.h"
#include "runtime/maths.h"
#include "runtime/random.h"
#include "runtime/view.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr int kColorHitDamage = 5;
constexpr double kFlightSeconds = 0.45;
constexpr double kFlightRemovalSeconds = 0.4;
constexpr double kFastRemovalSeconds = 0.05;

constexpr int kShieldedHp = 2;
constexpr double kTrembleAmplitude = 2.5;
constexpr int kFramesPerTremble = 4;
constexpr double kChameleonPulse = 0.03;
constexpr double kChameleonPulseDegreesPerFrame = std::numbers::pi / 1.5;

}  // namespace

void Chip::on_spawn() {
  drop_in();
  fade_in();
}

void Chip::on_step() {
  dots_obj_selecting(*this);
  FallingPiece::on_step();
}

void Chip::on_move_marked(dots_color /*match_color*/) {
  if (place().marks.is_on_path) hit();
}

void Chip::on_zero_hp() {
  if (is_destroy_event) {
    dots_charge_bomb_charge(board, color);
    board.goals.add_progress(color_goal(color));
  }
  // The ice loses hp even when the chip's end counts for nothing else; the floor at 0 covers ice
  // that is already broken.
  if (Piece* ice = place().iceblock) ice->hp = std::max(ice->hp - 1, 0);
}

void Chip::on_destroy_sequence() {
  // The flight carries it off, so it need not shrink.
  if (is_destroyed_by_color_hit && !destroy_tween) destroy_tween = timer(*this, kFlightRemovalSeconds, destroy_delay);
  shrink_away(is_fast_destroy ? kFastRemovalSeconds : kRemovalSeconds);
}

void Chip::take_color_hit(Vec2 touch) {
  // There are two ways to stay: the hit is refused, or hp outlasts the pending damage.
  if (!hit(kColorHitDamage) || pending_damage < hp) return;
  // Squeezed towards the middle, so that chips at the rim fly outwards too.
  const Vec2 centre_of_blow = view_size() * 0.1 + touch * 0.8;
  // Far enough from any cell: in a view 1000 high, a chip 200 from the middle gets 1.1 * (500 +
  // 200) = 770, so it ends at least 570 from the middle.
  const double reach = 1.1 * (view_size().y / 2 + distance(position, view_size() / 2));
  const Vec2 target = position - polar(reach, direction(position, centre_of_blow));
  start_move(tween(*this, position.x, target.x, kFlightSeconds, {Ease::quint_in})
                 .with(position.y, target.y, kFlightSeconds, {Ease::quint_in}));
  is_destroyed_by_color_hit = true;
}

void Chip::draw_flight() const {
  draw_sprite(dots_get_sprite(dots_type::dot), position,
              {.scale = kArtScale * scale_x, .color = dots_display_color(color)});
}

o_dots_dot::o_dots_dot(const PieceSetup& setup) : Chip(setup), color_rule(setup.entry.color_rule) {}

void o_dots_dot::on_spawn() {
  if (color_rule != ColorRule::fixed) color = dots_dot_random_color(board);
  Chip::on_spawn();
}

void o_dots_dot::on_step() {
  Chip::on_step();
  step_blackout();
  // Runs on after the booster is disarmed, until the strength has died down to 0.
  if (is_booster_shuffle_effect || tremble_strength_ > 0) step_trembling();
}

void o_dots_dot::step_trembling() {
  tremble_strength_ = lerp(tremble_strength_, is_booster_shuffle_effect ? 1 : 0, 0.2);
  if (board.counter % kFramesPerTremble == 0) {
    // Cut to a whole number: the reach is 2 from a strength of 0.8, 1 from 0.4 and 0 below that.
    const int reach = static_cast<int>(kTrembleAmplitude * tremble_strength_);
    tremble_target_ = {chance().integer(-reach, reach), chance().integer(-reach, reach)};
  }
  tremble_ = lerp(tremble_, tremble_target_, 0.4);
  // The strength only creeps towards 0; without this snap, `on_step` would go on calling the
  // method long after the tremble has faded.
  if (nearly_equal(tremble_strength_, 0)) {
    tremble_strength_ = 0;
    tremble_ = {};
  }
}

void o_dots_dot::on_zero_hp() {
  Chip::on_zero_hp();
  if (is_destroy_event && is_flask_effect) {
    board.goals.add_progress(goal_key::flask_dot);
    board.tutorial.is_fingerprint_was_match = true;
  }
}

void o_dots_dot::on_turn_end() {
  // The present colour is passed as the one to avoid, so it comes again only when it is the last
  // candidate.
  if (is_rnd_per_turn() || place().has_dead_pixel) color = dots_dot_random_color(board, color);
  // Only an unhurt dot at 1 hp qualifies, so the shield does not build up turn after turn.
  if (place().has_powder && !is_was_hit && hp == 1) {
    hp = kShieldedHp;
    core::sound_arr_play(core::Sfx::powder_armor);
  }
}

void o_dots_dot::flask_effect_appear() {
  is_flask_effect = true;
  flask_effect_scale_ = 1;
  // A second mark would otherwise have two tweens writing the same scale.
  flask_bounce_.stop();
  flask_bounce_ = tween(*this, flask_effect_scale_, 1.4, 0.16, {Ease::quad_out})
                      .then(flask_effect_scale_, 1, 0.5, {Ease::quint_out});
}

void o_dots_dot::on_draw() {
  if (is_rnd_per_turn()) {
    const double pulse = kChameleonPulse * -polar(1, board.counter * kChameleonPulseDegreesPerFrame).y;
    draw_sprite(kChameleonSprite, position,
                {.scale = drawn_scale() + pulse * scale_x, .angle = board.counter % 360 * 1.0, .alpha = alpha});
  }
  draw_sprite(dots_get_sprite(dots_type::dot), position + tremble_,
              {.scale = drawn_scale(), .color = blacked_out(dots_display_color(color)), .alpha = alpha});
  if (hp == kShieldedHp) draw_art(kPowderShieldSprite);
}

void o_dots_dot::draw_label() const {
  if (!is_flask_effect) return;
  draw_sprite(dots_get_sprite(dots_type::flask_dot), position + tremble_, {.scale = drawn_scale(), .alpha = alpha});
}

void dots_dot_destroy_by_color_hit(Board& board, dots_color color, Vec2 touch) {
  core::log("KA BOOM!");
  for (const dots_type type : {dots_type::dot, dots_type::key}) {
    for (Chip& chip : board.pieces<Chip>(type)) {
      if (chip.color == color && !chip.is_in_chain()) chip.take_color_hit(touch);
    }
  }
}

}  // namespace puzzle
