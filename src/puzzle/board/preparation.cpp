/*
 * Fills a board from its level's grid, then sorts its links into connected groups. Grouping finds
 * neighbours through the board's cells, so it must come after all the pieces are made.
 */
#include "puzzle/board/preparation.h"

#include "puzzle/board/piece.h"

namespace puzzle {
namespace {

void create_pieces(Board& board) {
  const Grid<dots_cell>& grid = board.level.grid;
  for (int i = 0; i < grid.size(); ++i) {
    const CellPos at = grid.position(i);
    // A hole gets no object, but its specials are still made.
    if (grid[at].object && !board.cells[at].is_hole) board.create_piece(*grid[at].object, at, Arrival::drop);
    for (const dots_entry& special : grid[at].specials()) board.create_piece(special, at, Arrival::drop);
  }
}

// Breadth first.
std::vector<Piece*> collect_link_group(const Board& board, Piece& first) {
  std::vector<Piece*> group{&first};
  // Indexed because the group grows during the walk: in a row A B C, A adds B, then B skips A and
  // adds C.
  for (std::size_t next = 0; next < group.size(); ++next) {
    for (const CellPos side : kSides) {
      const BoardCell* cell = board.cells.find(group[next]->cell + side);
      Piece* link = cell ? cell->object_of(dots_type::link) : nullptr;
      if (link && std::ranges::count(group, link) == 0) group.push_back(link);
    }
  }
  return group;
}

void group_links(Board& board) {
  auto& groups = board.list_of_links_groups;
  for (Piece& link : board.pieces(dots_type::link)) {
    const auto has_link = [&](const std::vector<Piece*>& group) { return std::ranges::count(group, &link) > 0; };
    // A link already collected through a neighbour is skipped, so each group enters once.
    if (std::ranges::none_of(groups, has_link)) groups.push_back(collect_link_group(board, link));
  }
}

}  // namespace

void dots_level_prepare(Board& board) {
  create_pieces(board);
  group_links(board);
}

}  // namespace puzzle
