/*
 * Runs a bomb from its last charge to its removal. dots_charge_bombs_set_off starts each bomb that
 * has reached 0 hp, and on_begin_step then carries it through a short count-in, a wobble, the
 * blast along four arms and the collapse. stage_ holds the place in that sequence and moves on by
 * at most one stage a step. The blast itself only leaves a count and a delay on its victims, which
 * act on them in their own time.
 */
#include "puzzle/pieces/charge_bomb.h"

#include "core/fonts.h"
#include "core/sounds.h"
#include "puzzle/board/effects.h"
#include "puzzle/pieces/drawing.h"
#include "puzzle/pieces/rules.h"
#include "puzzle/pieces/targets.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
namespace {

// Looked up by the bomb's colour in on_spawn, so the entries must keep the order of the colour
// values.
constexpr PerColor<Animation> kIdleOf{
    {Animation::idle_red, Animation::idle_green, Animation::idle_blue, Animation::idle_yellow, Animation::idle_purple}};

constexpr double kGrowSeconds = 0.2;
constexpr double kCountInSeconds = 0.2;
constexpr double kWobbleAngle = 3;
constexpr double kWobbleSeconds = 0.06;
constexpr double kCollapseDelay = 0.05;
constexpr double kCollapseSeconds = 0.7;
constexpr double kCollapseAngle = -120;
// How far the wobble and the collapse have come when the blast falls.
constexpr double kBlastAt = 0.2;
constexpr double kBlastSecondsPerCell = 0.05;

struct Arm {
  CellPos step;
  double angle = 0;
};
constexpr Arm kArms[] = {{kAbove, 270}, {kRight, 0}, {kBelow, 90}, {kLeft, 180}};

// Walks outwards from the cell next to the bomb to the edge of the board; a cell without a target
// does not stop it. The effect at reach 3 starts after 3 * 0.05 = 0.15 seconds, and the victim
// there gets a delay of 0.2, one cell's time later.
void blast_arm(Board& board, CellPos origin, const Arm& arm) {
  for (int reach = 1; board.cells.contains(origin + arm.step * reach); ++reach) {
    const CellPos at = origin + arm.step * reach;
    const double delay = kBlastSecondsPerCell * reach;
    create<o_effect_blowing_up>(o_effect_blowing_up::kDepth, board, at, arm.angle, delay);
    if (Piece* victim = blast_target_at(board, at)) {
      ++victim->charge_bomb_blasts;
      victim->destroy_delay = delay + kBlastSecondsPerCell;
    }
  }
}

}  // namespace

void o_dots_charge_bomb::on_spawn() {
  scale_x = 0;
  tween(*this, scale_x, 1, kGrowSeconds);
  animation.open(AnimationSystem::charge_bomb, kIdleOf[color]);
}

void o_dots_charge_bomb::set_off() {
  // The stage check lets the board call this again and again without restarting the count-in or
  // counting the goal twice.
  if (hp > 0 || stage_ != Stage::resting) return;
  stage_ = Stage::counting_in;
  count_in_ = timer(*this, kCountInSeconds);
  board.goals.add_progress(goal_key::charge_bomb);
}

// Before any piece steps, so that a piece in two crosses takes both blasts as one hit.
void o_dots_charge_bomb::on_begin_step() {
  if (stage_ == Stage::counting_in && count_in_.is_finished()) {
    start_blowing();
  } else if (stage_ == Stage::blowing && destroy_tween.progress() > kBlastAt) {
    blow_up();
  } else if (stage_ == Stage::blown && destroy_tween.is_finished()) {
    destroy();
  }
}

void o_dots_charge_bomb::start_blowing() {
  stage_ = Stage::blowing;
  is_destroyed = true;
  // The steps last 4 * 0.06 + 0.05 + 0.7 = 0.99 seconds. The tween is kept because on_begin_step
  // times both the blast and the removal by it.
  destroy_tween = tween(*this, angle_, -kWobbleAngle, kWobbleSeconds)
                      .then(angle_, kWobbleAngle, kWobbleSeconds)
                      .then(angle_, -kWobbleAngle, kWobbleSeconds)
                      .then(angle_, kWobbleAngle, kWobbleSeconds)
                      .wait(kCollapseDelay)
                      .then(blackness_, 1, kCollapseSeconds, {Ease::cubic_out})
                      .with(scale_x, 0, kCollapseSeconds, {Ease::cubic_out})
                      .with(angle_, kCollapseAngle, kCollapseSeconds, {Ease::cubic_out})
                      .with(alpha, 0, kCollapseSeconds, {Ease::cubic_out});
}

void o_dots_charge_bomb::blow_up() {
  stage_ = Stage::blown;
  for (const Arm& arm : kArms) blast_arm(board, cell, arm);
  core::sound_arr_play(core::Sfx::charge_bomb_explosion, 0, /*is_force=*/true);
}

void o_dots_charge_bomb::on_draw() {
  draw_sprite(animation.sprite(), position,
              {.frame = animation.frame(),
               .scale = kArtScale * scale_x,
               .angle = angle_,
               .color = mix(kWhite, kBlack, blackness_),
               .alpha = alpha});
}

void o_dots_charge_bomb::draw_label() const {
  if (hp > 0) draw_number_on(*this, hp, core::f_piece_number, scale_x, angle_);
}

// Meant to be called repeatedly: it also starts bombs that have run out of charges since the last
// call. It turns false once every blast has fallen, though the collapse of a blown bomb may still
// be running.
bool dots_charge_bombs_set_off(Board& board) {
  const auto bombs = board.all<o_dots_charge_bomb>();
  for (o_dots_charge_bomb& bomb : bombs) bomb.set_off();
  return bombs.any([](const o_dots_charge_bomb& bomb) { return bomb.is_about_to_blast(); });
}

}  // namespace puzzle
