/*
 * Sets up the state that a level's pieces share and answers questions about it. The constructor
 * only marks the holes; pieces come later through `create_piece`, which has the factory make each
 * one and then enters it in its cell. The first `begin_frame` ends the building phase, and from
 * then on free cells are counted on the live grid instead of the level's data.
 */
#include "puzzle/board/board.h"

#include "puzzle/board/piece.h"
#include "runtime/maths.h"

namespace puzzle {
using namespace runtime;
namespace {

// 1800 times a whole frame rate is a multiple of 360, so a spin that takes the counter modulo 360
// does not jump at the wrap.
constexpr int kCounterPeriod = 30 * 60 * kFramesPerSecond;

bool takes_up_its_cell(dots_type type) {
  using enum dots_type;
  return is_block(type) || is_fire(type) || is_one_of(type, flask, gravity_box, bug, link);
}

bool is_free(const BoardCell& cell) { return !cell.is_hole && !cell.chain && !cell.object_if(takes_up_its_cell); }

// The counterpart of `is_free` on level data; a change to one belongs in the other too.
bool is_free_at_start(const dots_cell& cell) {
  if (cell.holds(dots_type::space) || cell.find_special(dots_type::chain)) return false;
  return !cell.object || !takes_up_its_cell(cell.object->type);
}

}  // namespace

// `level` has to be initialised first: `source` is moved from, and the other members read `level`.
Board::Board(Level source, PieceFactory factory)
    : level(std::move(source)),
      layout(BoardLayout::centred_in_view(level.grid.width(), level.grid.height())),
      cells(level.grid.width(), level.grid.height()),
      goals(level),
      factory_(factory) {
  for (int i = 0; i < cells.size(); ++i) {
    cells[cells.position(i)].is_hole = level.grid[cells.position(i)].holds(dots_type::space);
  }
}

Piece& Board::create_loose_piece(const dots_entry& entry, CellPos cell, Arrival arrival) {
  return factory_({*this, entry, cell, arrival});
}

Piece& Board::create_piece(const dots_entry& entry, CellPos cell, Arrival arrival) {
  Piece& piece = create_loose_piece(entry, cell, arrival);
  BoardCell& place = cells[cell];
  switch (entry.type) {
    case dots_type::iceblock: place.iceblock = &piece; break;
    case dots_type::chain: place.chain = &piece; break;
    case dots_type::lock: place.lock = &piece; break;
    case dots_type::gate: place.is_gate_closed = !entry.flag; break;
    case dots_type::powder: place.has_powder = true; break;
    case dots_type::dead_pixel: place.has_dead_pixel = true; break;
    case dots_type::portal: (entry.flag ? place.portal_in : place.portal_out) = entry.number; break;
    default: place.object = &piece;
  }
  return piece;
}

bool Board::has_standing_lock() const {
  return pieces(dots_type::lock).any([](const Piece& lock) { return !lock.is_destroyed; });
}

int Board::free_cells() {
  if (free_cells_.turn != goals.current_turn()) {
    // Dots of a random colour ask while the board is still being built.
    const auto count =
        is_built_ ? std::ranges::count_if(cells, is_free) : std::ranges::count_if(level.grid, is_free_at_start);
    // Kept for the rest of the turn even when cells empty meanwhile, so draws within one turn use
    // the same ratios.
    free_cells_ = {goals.current_turn(), static_cast<int>(count)};
  }
  return free_cells_.count;
}

void Board::begin_frame() {
  is_built_ = true;
  counter = (counter + 1) % kCounterPeriod;
  for (Roster& roster : rosters_.values) roster.compact();
}

}  // namespace puzzle
