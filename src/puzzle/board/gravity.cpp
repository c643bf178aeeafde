#include "puzzle/board/gravity.h"

#include "puzzle/board/falling_piece.h"

namespace puzzle {
namespace {

// The free rows that the piece being looked at could reach, lowest first. Each row enters at most once a pass.
class FreeRows {
 public:
  bool empty() const { return head_ == tail_; }
  void add(int row) { rows_[tail_++] = row; }
  int take() { return rows_[head_++]; }
  void clear() { head_ = tail_; }

 private:
  std::array<int, kMaxLevelSide> rows_{};
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
};

std::optional<CellPos> dots_portal_find_brother(const Board& board, int number) {
  for (const Piece& portal : board.pieces(dots_type::portal)) {
    if (portal.place().portal_out == number) return portal.cell;
  }
  return std::nullopt;
}

// True while the piece is on its way through the portal under it.
bool goes_through_portal(const Board& board, FallingPiece& piece) {
  if (piece.is_teleported()) return true;
  const int number = piece.place().portal_in;
  if (number == 0 || piece.is_moving_in_fact() || piece.portals_used.test(number)) return false;
  const auto exit = dots_portal_find_brother(board, number);
  if (!exit || !board.cells[*exit].is_vacant()) return false;
  piece.teleport_to(*exit);
  return true;
}

// The foot is looked for afresh each time, since a bin, a flask or a charge bomb may have left the column.
int foot_of_column(const Board& board, int x) {
  int y = board.cells.height() - 1;
  while (y >= 0 && board.cells[{x, y}].is_space()) --y;
  return y;
}

void settle_column(Board& board, int x) {
  const int foot = foot_of_column(board, x);
  FreeRows free_rows;
  for (int y = foot; y >= 0; --y) {
    const BoardCell& cell = board.cells[{x, y}];
    if (cell.is_space()) continue;
    FallingPiece* piece = cell.falling_piece();
    if (cell.is_ready_to_place()) {
      free_rows.add(y);
    } else if (!piece || cell.is_shut() || cell.chain) {
      free_rows.clear();
    } else if (goes_through_portal(board, *piece)) {
      continue;
    } else if (!free_rows.empty()) {
      piece->shift_to({x, free_rows.take()});
      free_rows.add(y);
    } else if (piece->type == dots_type::goal_dot && y == foot && cell.portal_in == 0) {
      piece->hp = 0;
    }
  }
}

}  // namespace

void dots_game_step_optimal(Board& board) {
  for (int x = 0; x < board.cells.width(); ++x) settle_column(board, x);
}

}  // namespace puzzle
