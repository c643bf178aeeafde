/*
 * Finds the moves, squares and loops that a board offers, and brings a move about when there is
 * none. The searches share one test, whether a cell holds a selectable piece of a given colour,
 * and the square and loop searches start from the list of pairs. Repair alternates between
 * shuffling and recolouring, checking for a pair after each shuffle.
 */
#include "puzzle/flow/available_moves.h"

#include "core/debug.h"
#include "puzzle/board/colors.h"
#include "puzzle/board/dot.h"
#include "puzzle/board/shuffle.h"

namespace puzzle {
namespace {

constexpr int kTries = 6;
// The last attempt counts too, so one round makes up to 26 shuffles and six rounds up to 156.
constexpr int kLastShuffleAttempt = 25;

bool has_color(const Board& board, CellPos cell, dots_color color) {
  const Piece* piece = selectable_piece_at(board, cell);
  return piece && piece->color == color;
}

// Depth first: a cell that has been seen and is not the one just left can only be an earlier one of the path.
bool extend_to_loop(const Board& board, std::vector<CellPos>& path, Grid<char>& is_seen) {
  // On success the path ends with the cell that closes the loop, as in A B C D A, and may begin
  // with a lead-in outside it. On failure the path is as it was, but the cells stay marked as
  // seen.
  const CellPos here = path.back();
  is_seen[here] = true;
  for (const CellPos side : kSides) {
    const CellPos next = here + side;
    const bool is_way_back = path.size() > 1 && next == path[path.size() - 2];
    // Path cells come from selectable_piece_at, so the object whose colour is read here exists.
    if (is_way_back || !has_color(board, next, board.cells[here].object->color)) continue;
    path.push_back(next);
    if (is_seen[next] || extend_to_loop(board, path, is_seen)) return true;
    path.pop_back();
  }
  return false;
}

bool shuffle_until_move(Board& board) {
  for (int attempt = 0; attempt <= kLastShuffleAttempt; ++attempt) {
    core::log("let's shuffle... ", attempt, "/", kLastShuffleAttempt);
    dots_level_shuffle(board);
    if (dots_is_new_turn_available(board)) return true;
  }
  return false;
}

void recolour_dots(Board& board) {
  for (const BoardCell& cell : board.cells) {
    // Lookup is by type, which is what makes the cast valid; other cells are skipped by the null
    // test.
    auto* dot = static_cast<o_dots_dot*>(cell.object_of(dots_type::dot));
    if (dot && dot->is_active() && dot->color_rule != ColorRule::random) dot->color = dots_dot_random_color(board);
  }
}

}  // namespace

Piece* selectable_piece_at(const Board& board, CellPos cell) {
  Piece* piece = board.cells.contains(cell) ? board.cells[cell].object_if(is_selectable) : nullptr;
  return piece && piece->is_active() ? piece : nullptr;
}

std::vector<available_pair> dots_get_list_of_available_turns(const Board& board) {
  std::vector<available_pair> pairs;
  for (int y = 0; y < board.cells.height(); ++y) {
    for (int x = 0; x < board.cells.width(); ++x) {
      const Piece* first = selectable_piece_at(board, {x, y});
      // A chained piece can only be second in a pair. Two unchained neighbours are listed twice,
      // once from each end.
      if (!first || first->place().chain) continue;
      for (const CellPos side : kSides) {
        if (has_color(board, first->cell + side, first->color)) pairs.push_back({first->cell, first->cell + side});
      }
    }
  }
  return pairs;
}

std::vector<available_square> dots_get_list_of_available_square(const Board& board) {
  std::vector<available_square> squares;
  for (const auto& [first, second] : dots_get_list_of_available_turns(board)) {
    const dots_color color = board.cells[first].object->color;
    // A level pair is completed above or below, an upright one to the left or right. One square of
    // four unchained pieces is found eight times, from each corner in both directions.
    for (const CellPos side : first.y == second.y ? std::array{kAbove, kBelow} : std::array{kLeft, kRight}) {
      if (has_color(board, second + side, color) && has_color(board, first + side, color)) {
        squares.push_back({first, second, second + side, first + side});
      }
    }
  }
  return squares;
}

bool dots_is_new_turn_available(const Board& board) { return !dots_get_list_of_available_turns(board).empty(); }

std::vector<CellPos> dots_find_loop(const Board& board) {
  // Shared by all the starts: a cell seen in a failed search has no loop within reach, so it is
  // not searched again.
  Grid<char> is_seen(board.cells.width(), board.cells.height());
  for (const auto& [first, second] : dots_get_list_of_available_turns(board)) {
    std::vector<CellPos> path{first};
    if (!is_seen[first] && extend_to_loop(board, path, is_seen)) return path;
  }
  return {};
}

bool dots_ensure_move(Board& board) {
  for (int tries = 0; tries < kTries; ++tries) {
    // The board is tested first, so one that already has a move is not shuffled.
    if (dots_is_new_turn_available(board) || shuffle_until_move(board)) return true;
    recolour_dots(board);
  }
  // The last recolouring has not been tested inside the loop.
  return dots_is_new_turn_available(board);
}

}  // namespace puzzle
