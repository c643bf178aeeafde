/*
 * Takes a bomb from its last hit to its removal. dots_bombs_explode moves the bombs through the
 * stages from resting to exploded, while on_step only shakes a burning one and plays out an
 * explosion. The blast itself destroys nothing: it raises `bomb_blasts` on the neighbours and
 * gives them a delay.
 */
#include "puzzle/pieces/bomb.h"

#include <algorithm>
#include <utility>

#include "core/sounds.h"
#include "puzzle/pieces/rules.h"
#include "puzzle/pieces/targets.h"
#include "runtime/maths.h"
#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr int kFullCounter = 3;
constexpr int kFuseFrames = 27;
constexpr double kFirstShake = 1;
constexpr double kLastShake = 5;
// The explosion swells for this long before its victims, and the bomb itself, begin to go.
constexpr double kBlastDelay = 0.25;
constexpr double kSoundAt = 0.03;

}  // namespace

void o_dots_bomb::on_spawn() {
  drop_in();
  fade_in();
  animation.open(AnimationSystem::bomb);
}

void o_dots_bomb::on_step() {
  FallingPiece::on_step();
  // A bomb outlives 0 hp, so it must not go on counting the blast that brought it there.
  bomb_blasts = charge_bomb_blasts = 0;
  if (stage_ == Stage::fuse) shake();
  if (stage_ == Stage::exploded) step_exploded();
}

void o_dots_bomb::on_hit() { board.tutorial.is_bomb_was_match = true; }

// Moves on by one stage at most per call. A burnt-out fuse waits until no piece is blowing up, and
// the blast comes a call after that.
void o_dots_bomb::advance_explosion(bool is_piece_blowing_up) {
  if (stage_ == Stage::resting && hp == 0) {
    stage_ = Stage::fuse;
    fuse_.arm(kFuseFrames);
  } else if (stage_ == Stage::fuse && !fuse_.is_running() && !is_piece_blowing_up) {
    stage_ = Stage::ready;
  } else if (stage_ == Stage::ready) {
    explode();
  }
}

void o_dots_bomb::shake() {
  const double burnt = 1 - static_cast<double>(fuse_.frames_left()) / kFuseFrames;
  // With 9 of 27 frames left, two thirds are burnt, which gives 3.67 and, cut to a whole number, a
  // reach of 3.
  const int reach = static_cast<int>(lerp(kFirstShake, kLastShake, burnt));
  shake_ = {chance().integer(-reach, reach), chance().integer(-reach, reach)};
}

void o_dots_bomb::explode() {
  stage_ = Stage::exploded;
  shake_ = {};
  animation.start(Animation::explosion);
  // Changes no value itself: it is the clock that step_exploded reads.
  destroy_tween = timer(*this, kRemovalSeconds, kBlastDelay);

  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      Piece* victim = blast_target_at(board, cell + CellPos{x, y});
      if (!victim || victim == this) continue;
      ++victim->bomb_blasts;
      victim->destroy_delay = kBlastDelay;
    }
  }
}

void o_dots_bomb::step_exploded() {
  // The order of the two tests matters: the flag may be set only once the threshold is passed, or
  // the one sound would be used up too early.
  if (destroy_tween.progress() > kSoundAt && !std::exchange(has_sounded_, true)) {
    core::sound_arr_play(core::Sfx::bomb_explosion);
  }
  follow_destroy_tween();
  if (!animation.is_complete(Animation::explosion)) return;
  if (is_square_bomb) board.tutorial.is_director_square_bomb_explosion = true;
  destroy();
}

void o_dots_bomb::on_draw() {
  const bool is_idle = animation.current() == Animation::idle;
  // hp 3, 2 and 1 give frames 0, 1 and 2; a bomb at 0 keeps frame 2 until it explodes.
  const int frame = is_idle ? kFullCounter - std::max(hp, 1) : animation.frame();
  draw_sprite(animation.sprite(), position + shake_, {.frame = frame, .scale = kArtScale * scale_x, .alpha = alpha});
}

void dots_square_bomb_create(Board& board, CellPos cell) {
  // Made with 0 hp, it lights its fuse at its first advance_explosion.
  Piece& bomb = board.create_piece({.type = dots_type::bomb, .hp = 0}, cell, Arrival::in_place);
  static_cast<o_dots_bomb&>(bomb).is_square_bomb = true;
}

bool dots_bombs_explode(Board& board, bool is_piece_blowing_up) {
  for (o_dots_bomb& bomb : board.all<o_dots_bomb>()) bomb.advance_explosion(is_piece_blowing_up);
  // Asked after all have advanced, so a fuse lit in this call counts. Bombs already exploding do
  // not.
  return board.all<o_dots_bomb>().any([](const o_dots_bomb& bomb) { return bomb.is_about_to_explode(); });
}

}  // namespace puzzle
