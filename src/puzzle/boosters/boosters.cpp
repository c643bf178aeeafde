/*
 * Keeps at most one booster armed and carries it from the badge press to its use on a cell.
 * Toggling arms it and marks its targets, step waits for a release over a fitting cell, and use
 * pays for it and applies it. The shot and the colour hit then hand over to the gameflow, while
 * the shuffle changes the board directly and only makes sure that a move exists.
 */
#include "puzzle/boosters/boosters.h"

#include "core/sounds.h"
#include "puzzle/board/dot.h"
#include "puzzle/board/shuffle.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/hud/layers.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace puzzle {
using namespace runtime;
using core::BoosterType;
namespace {

constexpr PerBooster<core::Sfx> kSounds{
    {core::Sfx::booster_shuffle, core::Sfx::booster_shot, core::Sfx::booster_color_hit}};

bool is_target(BoosterType booster, const BoardCell& cell) {
  using enum dots_type;
  // The object is read below, so an empty cell has to leave here.
  if (!cell.object || cell.is_shut()) return false;
  const dots_type type = cell.object->type;
  switch (booster) {
    case BoosterType::shuffle: return is_one_of(type, dot, gravity_box);
    case BoosterType::shot:
      return is_selectable(type) || is_block(type) || is_fire(type) || is_one_of(type, stone, gravity_box);
    case BoosterType::color_hit: return is_one_of(type, dot, key) && !cell.chain;
  }
  return false;
}

}  // namespace

void Boosters::toggle(BoosterType booster) {
  // Remembered first, because put_away clears the choice. Putting away before arming also removes
  // the marks of another booster when the player switches.
  const bool was_armed = selected_ == booster;
  put_away();
  if (was_armed) return;
  if (core::wallet().boosters(booster) > 0) {
    arm(booster);
  } else {
    ports().open_booster_shop(booster);
  }
}

void Boosters::arm(BoosterType booster) {
  selected_ = booster;
  if (booster == BoosterType::shuffle) set_dots_trembling(true);
  if (booster == BoosterType::color_hit) highlight_color_hit_targets();
}

void Boosters::put_away() {
  if (selected_ == BoosterType::shuffle) set_dots_trembling(false);
  if (selected_ == BoosterType::color_hit) {
    pulse_.fade();
    for (o_effect_booster_select* highlight : all<o_effect_booster_select>()) highlight->dismiss();
  }
  // Comes last, since the choice tells which marks have to be undone.
  selected_.reset();
}

void Boosters::step() {
  // Runs even with nothing armed, so that a pulse told to fade goes on being stepped.
  pulse_.step();
  if (!selected_ || !pointer().is_released || !level_.is_waiting_for_player()) return;
  const auto at = level_.board.layout.cell_at(pointer().position);
  if (at && is_target(*selected_, level_.board.cells[*at])) use(*selected_, *level_.board.cells[*at].object);
}

void Boosters::use(BoosterType booster, Piece& target) {
  Board& board = level_.board;
  // Clears the marks before the board changes, and leaves nothing armed for the next release.
  put_away();
  core::player_booster_change(booster, -1);
  level_.statistic.count_booster_use(booster);
  board.tutorial.is_booster_used = true;
  core::sound_arr_play(kSounds[booster], 0, true);

  switch (booster) {
    case BoosterType::shuffle:
      dots_level_shuffle(board);
      // The random exchange may leave no two equal neighbours.
      level_.ensure_move();
      break;
    case BoosterType::shot:
      target.hit();
      // Unlike resolve_move this does not mark a player's move, so the board settles into idle
      // without ending a turn.
      level_.gameflow.resolve_booster_hit();
      break;
    case BoosterType::color_hit:
      board.do_no_generate_color = target.color;
      dots_dot_destroy_by_color_hit(board, target.color, pointer().position);
      for_each<o_layer_labels>([](o_layer_labels& layer) { layer.flash(); });
      level_.gameflow.resolve_booster_hit();
      break;
  }
}

void Boosters::highlight_color_hit_targets() {
  // Removes marks that may remain from an earlier arming, so no target carries two.
  destroy_all<o_effect_booster_select>();
  for (const BoardCell& cell : level_.board.cells) {
    if (!is_target(BoosterType::color_hit, cell)) continue;
    create<o_effect_booster_select>(o_effect_booster_select::kDepth, *cell.object, pulse_);
  }
  pulse_.restart();
}

void Boosters::set_dots_trembling(bool is_on) {
  // Locked dots do not tremble; switching off clears the mark on them as well.
  for (o_dots_dot& dot : level_.board.all<o_dots_dot>()) dot.is_booster_shuffle_effect = is_on && !dot.place().lock;
}

}  // namespace puzzle
