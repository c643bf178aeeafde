/*
 * Decides what breaks each kind of block and draws what is left of it. Most kinds share Block's
 * animation and drawing and add their own rule, tint, sound or label, whereas the twin block keeps
 * a broken flag for each half. A match only sets such a flag; on_step then reads both and removes
 * the block once both are set.
 */
#include "puzzle/pieces/blocks.h"

#include "core/debug.h"
#include "core/fonts.h"
#include "core/sounds.h"
#include "puzzle/board/palette.h"
#include "puzzle/pieces/drawing.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Color kAnyColorTint{249, 209, 150};
constexpr Color kTurnBlockTint{0, 128, 128};
constexpr int kWholeFrame = 1;

// Each half has a frame for every colour, and then its broken one.
constexpr Sprite kTwinBlock{"s_twin_block"};
constexpr int kBrokenHalfFrame = kDotsColors.size();
// With five colours a half has frames 0 to 4 and its broken one at 5, so the upper half starts at
// 6 and its colour number 2 is frame 8.
constexpr int kFramesPerHalf = kBrokenHalfFrame + 1;

int frame_of(const o_dots_twin_block::Half& half) {
  return half.is_broken ? kBrokenHalfFrame : static_cast<int>(half.color);
}

}  // namespace

void Block::on_spawn() {
  fade_in();
  animation.open(system_);
}

void Block::on_hit() {
  // The crack adds its own delay to that of a blast: a bomb's 0.25 seconds make it 0.31.
  if (hp == 1) animation.start_delayed(Animation::hit, destroy_delay + kCrackDelay);
}

void Block::on_destroy_sequence() { break_apart(); }

void Block::on_draw() {
  const bool skips_the_crack = is_full_destroy && animation.current() == Animation::idle;
  draw_art(animation.sprite(), skips_the_crack ? kWholeFrame : breakable_frame(*this), tint());
}

o_dots_color_block::o_dots_color_block(const PieceSetup& setup)
    : Block(setup, AnimationSystem::color_block), is_any_color_(setup.entry.color_rule == ColorRule::any) {}

void o_dots_color_block::on_move_marked(dots_color match_color) {
  if (is_any_color_ || match_color == color) hit();
}

void o_dots_color_block::on_hit() {
  Block::on_hit();
  if (hp == 1) core::sound_arr_play(core::Sfx::block_hit, destroy_delay + kCrackDelay);
}

void o_dots_color_block::on_destroy_sequence() {
  if (!break_apart()) return;
  core::sound_arr_play(core::Sfx::block_destroy);
  core::log("DESTROY", destroy_delay);
}

Color o_dots_color_block::tint() const { return is_any_color_ ? kAnyColorTint : dots_display_color(color); }

// Uses the colour block's animations; the fixed tint and the number tell the two apart.
o_dots_turn_block::o_dots_turn_block(const PieceSetup& setup)
    : Block(setup, AnimationSystem::color_block), turns_(setup.entry.number) {}

void o_dots_turn_block::on_zero_hp() { board.goals.add_turns(turns_); }

Color o_dots_turn_block::tint() const { return kTurnBlockTint; }

void o_dots_turn_block::draw_label() const { draw_number_on(*this, turns_, core::f_piece_number); }

o_dots_twin_block::o_dots_twin_block(const PieceSetup& setup)
    : Piece(setup), lower_left{setup.entry.color}, upper_right{setup.entry.color_2} {}

void o_dots_twin_block::on_spawn() { fade_in(); }

void o_dots_twin_block::on_move_marked(dots_color match_color) {
  const MoveMarks& marks = place().marks;
  // With a red lower and a blue upper half, a red match from below breaks the lower one, but a red
  // match from above breaks nothing. Two halves of one colour can both break in the same move.
  if (lower_left.color == match_color && (marks.from_below || marks.from_left)) lower_left.is_broken = true;
  if (upper_right.color == match_color && (marks.from_above || marks.from_right)) upper_right.is_broken = true;
}

// It takes no part in the piece events, and removes itself.
void o_dots_twin_block::on_step() {
  if (pending_damage > 0 || bomb_blasts > 0 || charge_bomb_blasts > 0) {
    lower_left.is_broken = upper_right.is_broken = true;
  }
  if (!lower_left.is_broken || !upper_right.is_broken) return;
  is_destroyed = true;
  // This is reached in every step until the block is gone; a tween started anew each time would
  // never finish.
  if (!destroy_tween) destroy_tween = tween(*this, scale_x, 0, kRemovalSeconds);
  if (destroy_tween.is_finished()) destroy();
}

void o_dots_twin_block::on_draw() {
  draw_art(kTwinBlock, frame_of(lower_left));
  draw_art(kTwinBlock, kFramesPerHalf + frame_of(upper_right));
}

}  // namespace puzzle
