/*
 * Spreads one kind of fire by at most one cell. The sources, which are active fires and spawners
 * of that kind, are gathered and put in order, and the first one with a suitable neighbour decides
 * the cell. Dots and keys are tried for all sources before empty cells are.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "puzzle/pieces/fire.h"
#include "puzzle/pieces/rules.h"
#include "puzzle/pieces/targets.h"

namespace puzzle {
namespace {

bool is_spawner(dots_type type) { return is_one_of(type, dots_type::fire_spawner, dots_type::black_fire_spawner); }

// Of either kind, column by column.
const Piece* first_spawner(const Board& board) {
  for (const BoardCell& cell : board.cells) {
    if (const Piece* spawner = cell.object_if(is_spawner)) return spawner;
  }
  return nullptr;
}

// The oldest fires first; on a board with spawners, those nearest to the first spawner.
std::vector<const Piece*> find_sources(const Board& board, dots_type fire_type) {
  std::vector<const Piece*> sources;
  for (const Flame& fire : board.pieces<Flame>(fire_type)) {
    // A fire that the refill brought, or one in a shut cell, cannot spread.
    if (!fire.is_inactive && !fire.place().is_shut()) sources.push_back(&fire);
  }
  const dots_type spawner_type = fire_type == dots_type::fire ? dots_type::fire_spawner : dots_type::black_fire_spawner;
  for (const Piece& spawner : board.pieces(spawner_type)) {
    if (!spawner.place().is_shut()) sources.push_back(&spawner);
  }
  // The origin may be a spawner of the other kind, or a shut one: it only sets the order. The
  // stable sort keeps equally distant sources as they were gathered, fires before spawners.
  if (const Piece* origin = first_spawner(board)) {
    std::ranges::stable_sort(sources, {},
                             [origin](const Piece* source) { return distance(source->position, origin->position); });
  }
  return sources;
}

template <class Test>
std::optional<CellPos> first_cell_beside(const std::vector<const Piece*>& sources, Test can_burn) {
  // The order of the sources outweighs that of the sides. The test is also asked about cells
  // beyond the edge of the board, so it has to cope with them.
  for (const Piece* source : sources) {
    for (const CellPos side : kSides) {
      if (can_burn(source->cell + side)) return source->cell + side;
    }
  }
  return std::nullopt;
}

// An empty cell only when no source has a dot or a key beside it.
std::optional<CellPos> find_cell_to_burn(const Board& board, const std::vector<const Piece*>& sources) {
  if (const auto fuel = first_cell_beside(sources, [&](CellPos at) { return exposed_chip_at(board, at) != nullptr; })) {
    return fuel;
  }
  return first_cell_beside(sources,
                           [&](CellPos at) { return board.cells.contains(at) && board.cells[at].is_vacant(); });
}

void burn(Board& board, CellPos cell, dots_type fire_type) {
  if (Chip* chip = exposed_chip_at(board, cell)) {
    // The chip has to go before the fire is created in its cell. An empty cell skips this part.
    chip->vanish();
    if (chip->type == dots_type::dot) static_cast<o_dots_dot*>(chip)->is_flask_effect = false;
  }
  board.create_piece({.type = fire_type}, cell, Arrival::in_place);
}

}  // namespace

void dots_fire_generate_new_fire(Board& board, dots_type fire_type) {
  const std::optional<CellPos> cell = find_cell_to_burn(board, find_sources(board, fire_type));
  // Cleared only after the search, so that newly arrived fires miss exactly this one, and cleared
  // even if no cell was found. The fire made below arrives in place and is active from the start.
  for (Flame& fire : board.pieces<Flame>(fire_type)) fire.is_inactive = false;
  if (cell) burn(board, *cell, fire_type);
}

}  // namespace puzzle
