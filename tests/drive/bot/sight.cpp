/*
 * Reduces the live board to the plain values the bot decides from. The look_at overloads nest: the
 * board's calls the cell's for every cell, which calls the piece's when the cell holds an object.
 * Sight holds copies, so a new one is needed once the board has changed.
 */
#include "drive/bot/sight.h"

#include "puzzle/board/dot.h"
#include "puzzle/pieces/blocks.h"
#include "puzzle/pieces/bug.h"
#include "puzzle/pieces/link.h"

namespace drive {
using namespace puzzle;
namespace {

std::optional<dots_color> color_of(const o_dots_twin_block::Half& half) {
  return half.is_broken ? std::nullopt : std::optional(half.color);
}

SeenPiece look_at(const Piece& piece) {
  SeenPiece seen{.type = piece.type, .hp = piece.hp};
  // Other types have no colour yet at this point; the branches below may still give them one from
  // their own class.
  if (is_selectable(piece.type) || piece.type == dots_type::charge_bomb) seen.color = piece.color;

  if (const auto* dot = dynamic_cast<const o_dots_dot*>(&piece)) {
    seen.has_fingerprint = dot->is_flask_effect;
    seen.is_fickle = dot->is_rnd_per_turn() || piece.place().has_dead_pixel;
  } else if (const auto* block = dynamic_cast<const o_dots_color_block*>(&piece)) {
    if (!block->is_any_color()) seen.color = block->color;
  } else if (const auto* twin = dynamic_cast<const o_dots_twin_block*>(&piece)) {
    seen.color = color_of(twin->lower_left);
    seen.color_2 = color_of(twin->upper_right);
  } else if (const auto* link = dynamic_cast<const o_dots_link*>(&piece)) {
    seen.counter = link->progress();
  } else if (const auto* bug = dynamic_cast<const o_dots_bug*>(&piece)) {
    seen.counter = bug->turns_left();
  }
  return seen;
}

SeenCell look_at(const BoardCell& cell) {
  SeenCell seen{.ice = cell.iceblock ? cell.iceblock->hp : 0,
                .chain = cell.chain ? cell.chain->hp : 0,
                .has_lock = cell.lock != nullptr,
                .has_closed_gate = cell.is_gate_closed,
                .has_powder = cell.has_powder};
  if (cell.is_hole) seen.piece = SeenPiece{.type = dots_type::space};
  // Comes after the hole, so an object in a hole cell wins; a cell with neither keeps an empty
  // piece.
  if (cell.object) seen.piece = look_at(*cell.object);
  return seen;
}

}  // namespace

Sight look_at(const Board& board) {
  Sight sight{.cells{board.cells.width(), board.cells.height()}, .is_loop_required = board.tutorial.is_loop_required};
  // Fills the grid in the board's own order, which needs both to have the same width and height.
  std::ranges::transform(board.cells, sight.cells.begin(), [](const BoardCell& cell) { return look_at(cell); });
  for (const goal_key goal : board.goals.list()) {
    // A target of 10 with 4 done leaves 6; nothing here stops at zero.
    sight.left_to_do[goal] = board.goals.target(goal) - board.goals.progress(goal);
  }
  return sight;
}

}  // namespace drive
