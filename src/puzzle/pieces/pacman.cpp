/*
 * Lets a pacman take damage from the player's path and feed when it was left alone. While a path
 * is drawn, its label previews the health that would remain; once the move is marked, the same
 * count of distinct pieces is dealt as a hit. At the turn end an unhurt pacman picks a neighbour,
 * glides onto its cell, leaves a new piece behind and gains one health. The label has its own
 * scale, which bounces on path changes and shrinks to nothing on death.
 */
#include "puzzle/pieces/pacman.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/debug.h"
#include "core/fonts.h"
#include "core/sounds.h"
#include "puzzle/board/palette.h"
#include "puzzle/board/touch_path.h"
#include "puzzle/pieces/targets.h"
#include "runtime/maths.h"
#include "runtime/random.h"
#include "runtime/text.h"

namespace puzzle {
using namespace runtime;
namespace {

// The prey lasts until the pacman has nearly covered it.
constexpr double kBiteDelay = 0.7 * kGlideSeconds;
constexpr double kSquash = 1.26;
// The squash takes 0.6 of the glide and its release the other 0.4, so both end together.
constexpr double kSquashSeconds = 0.6 * kGlideSeconds;

constexpr double kLabelBounce = 1.5;
constexpr double kLabelBounceSeconds = 0.25;
constexpr double kLabelFarewellDelay = 0.37;
constexpr double kLabelFarewellSeconds = 0.12;
// The two glyphs of its health are its eyes.
constexpr double kEyeSpread = 10;
constexpr double kEyeLift = 1;

// Tries a dot or key first, then a goal dot under the same conditions: on the board, not shut, not
// chained.
Piece* prey_at(const Board& board, CellPos cell) {
  if (Chip* chip = exposed_chip_at(board, cell)) return chip;
  const BoardCell* place = board.cells.find(cell);
  return place && !place->is_shut() && !place->chain ? place->object_of(dots_type::goal_dot) : nullptr;
}

// "xx", "x7", "42", "120".
std::string health_glyphs(int health) {
  // Results have at least two glyphs, which draw_label() needs to fill both eyes.
  if (health == 0) return "xx";
  return (health < 10 ? "x" : "") + std::to_string(health);
}

}  // namespace

void o_dots_pacman::on_spawn() {
  fade_in();
  animation.open(AnimationSystem::pacman);
  core::log("hp", hp);
}

void o_dots_pacman::on_step() {
  dots_obj_selecting(*this);
  FallingPiece::on_step();
}

// A path of one piece is no move yet. With a square, an active pacman of the path's colour counts
// as selected even off the path.
bool o_dots_pacman::is_selected() const {
  const TouchPath& path = board.path;
  if (path.size() < 2) return false;
  return path.contains(*this) || (path.is_square_action && path.pieces.front()->color == color && is_active());
}

// With 5 health and 3 distinct pieces in the path it shows 2; a longer path than the health shows
// 0. on_move_marked() deals the same number.
int o_dots_pacman::drawed_hp() const { return is_selected() ? std::max(hp - board.path.distinct_pieces(), 0) : hp; }

void o_dots_pacman::on_path_changed() {
  if (!is_selected()) return;
  label_scale_ = kLabelBounce;
  // The old bounce must stop first, or two tweens would write to the same scale.
  label_tween_.stop();
  label_tween_ = tween(*this, label_scale_, 1, kLabelBounceSeconds);
}

void o_dots_pacman::on_move_marked(dots_color /*match_color*/) {
  if (!place().marks.is_on_path || !is_active()) return;
  board.tutorial.is_pacman_was_damage = true;
  // The director starts the lesson about pacmans and squares from this flag.
  if (board.path.is_square_action) board.tutorial.is_director_pacman_square_damage = true;
  hit(board.path.distinct_pieces());
}

void o_dots_pacman::on_turn_end() {
  // At 0 health it is on its way out and must not eat itself back to 1.
  if (is_was_hit || !is_active() || hp == 0) return;
  std::vector<Piece*> within_reach;
  for (const CellPos side : kSides) {
    if (Piece* prey = prey_at(board, cell + side)) within_reach.push_back(prey);
  }
  if (!within_reach.empty()) eat(*chance().pick(within_reach));
}

void o_dots_pacman::eat(Piece& prey) {
  prey.kill_without_scoring();
  prey.destroy_delay = kBiteDelay;
  // Finds nothing when the prey is a goal dot, which has no such setting.
  if (Chip* chip = exposed_chip_at(board, prey.cell)) chip->is_fast_destroy = true;

  // Kept before the shift, because the direction of the squash and the new piece both need the old
  // cell.
  const CellPos from = cell;
  shift_to(prey.cell, Motion::glide);
  // It swells at right angles to its movement: a sideways glide keeps y and stretches scale_y to
  // 1.26, an upright one stretches scale_x.
  double& across = cell.y == from.y ? scale_y : scale_x;
  tween(*this, across, kSquash, kSquashSeconds).then(across, 1, kGlideSeconds - kSquashSeconds);
  core::sound_arr_play(core::Sfx::pacman_move);

  board.create_piece({.color = color}, from, Arrival::instant);
  ++hp;
}

void o_dots_pacman::on_zero_hp() {
  if (is_destroy_event) board.goals.add_progress(pacman_goal(color));
}

void o_dots_pacman::on_destroy_sequence() {
  if (!break_apart()) return;
  // A bounce may still be under way, so the farewell starts from the plain size. It waits 0.37 s
  // and is over after 0.49 s.
  label_scale_ = 1;
  label_tween_.stop();
  label_tween_ = tween(*this, label_scale_, 0, kLabelFarewellSeconds, {.delay = kLabelFarewellDelay});
  core::sound_arr_play(core::Sfx::pacman_death, destroy_delay);
}

void o_dots_pacman::on_draw() {
  draw_sprite(animation.sprite(), position,
              {.frame = animation.frame(),
               .scale = {kArtScale * scale_x, kArtScale * scale_y},
               .color = dots_display_color(color),
               .alpha = alpha});
}

void o_dots_pacman::draw_label() const {
  // The glyphs follow whichever axis eat() is stretching; at rest both are 1.
  const double scale = (nearly_equal(scale_x, 1) ? scale_y : scale_x) * label_scale_;
  const TextStyle style{
      .font = core::f_counter_mid, .color = kWhite, .alpha = alpha, .anchor = Anchor::centre, .scale = scale};
  const Vec2 middle = position - Vec2{0, kEyeLift};
  const std::string glyphs = health_glyphs(drawed_hp());
  // From 100 up the number no longer fits two eyes and is drawn in one piece. For 42 the eyes are
  // "4" and "2", for 7 they are "x" and "7".
  if (glyphs.size() > 2) {
    draw_text(glyphs, middle, style);
    return;
  }
  draw_text(glyphs.substr(0, 1), middle - Vec2{kEyeSpread * scale, 0}, style);
  draw_text(glyphs.substr(1), middle + Vec2{kEyeSpread * scale, 0}, style);
}

}  // namespace puzzle
