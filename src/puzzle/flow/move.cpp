/*
 * Turns the path the player has drawn into hits. dots_resolve_path() accepts or drops the path,
 * then works in two passes: the first marks the cells under and beside the affected pieces, the
 * second tells the marked pieces of the move and wipes the marks. For a closed path the inside is
 * worked out first, column by column, and its dots become bombs; then the whole colour is marked
 * instead of the path alone. The path is cleared last, since the loop is derived from it.
 */
#include "puzzle/flow/move.h"

#include <cstdlib>
#include <span>

#include "core/debug.h"
#include "puzzle/board/falling_piece.h"
#include "puzzle/pieces/rules.h"

namespace puzzle {
namespace {

constexpr std::array kPathTypes{dots_type::dot, dots_type::pacman, dots_type::key};

// The types that a move's marks concern, in the order in which they are told.
constexpr std::array kHitOrder{dots_type::dot,         dots_type::pacman, dots_type::key,        dots_type::bomb,
                               dots_type::gravity_box, dots_type::fire,   dots_type::black_fire, dots_type::color_block,
                               dots_type::turn_block,  dots_type::stone,  dots_type::flask,      dots_type::bin,
                               dots_type::bug,         dots_type::gate,   dots_type::twin_block, dots_type::link};

// The closed part of a path, each piece once, in drawing order.
class Loop {
 public:
  // The path ends on the piece where it closed, so the loop starts right after that piece's first
  // visit: A B C D E B gives C D E B. An open path gives an empty loop. The path must not be empty
  // and must outlive this object, which only views it.
  explicit Loop(const std::vector<Piece*>& path) : pieces_(std::ranges::find(path, path.back()) + 1, path.end()) {}

  bool contains(const Piece* piece) const { return index_of(piece) < std::ssize(pieces_); }

  bool follow_each_other(const Piece* a, const Piece* b) const {
    if (!contains(a) || !contains(b)) return false;
    const auto apart = std::abs(index_of(a) - index_of(b));
    // The two ends of the list are neighbours as well: in a loop of 4, indexes 0 and 3 are 4 - 1
    // apart.
    return apart == 1 || apart == std::ssize(pieces_) - 1;
  }

 private:
  std::ptrdiff_t index_of(const Piece* piece) const { return std::ranges::find(pieces_, piece) - pieces_.begin(); }

  std::span<Piece* const> pieces_;
};

void scan_column(const Board& board, const Loop& loop, int x, std::vector<Piece*>& enclosed) {
  bool is_inside = false;
  // Candidates are kept only when the loop comes by again beneath them.
  std::size_t confirmed = enclosed.size();
  for (int y = 0; y < board.cells.height(); ++y) {
    Piece* piece = board.cells[{x, y}].object_if(is_selectable);
    if (!piece) continue;
    if (loop.contains(piece)) {
      confirmed = enclosed.size();
      // A loop piece linked to the one above it continues a vertical side, and what follows counts
      // as inside; any other loop piece flips the state. With loop pieces at y 0 and 2 and a dot
      // at 1, y 0 switches inside on, the dot is collected, and y 2 confirms it and switches
      // inside off.
      const bool continues_downwards = y > 0 && loop.follow_each_other(piece, board.cells[{x, y - 1}].object);
      is_inside = continues_downwards || !is_inside;
    } else if (is_inside) {
      enclosed.push_back(piece);
    }
  }
  enclosed.resize(confirmed);
}

void dots_turn_dots_to_bombs(Board& board) {
  for (Piece* piece : dots_square_get_internal_dots(board)) {
    // A hit on a chained piece goes to its chain.
    if (piece->type == dots_type::pacman || piece->place().chain) {
      piece->hit();
    } else {
      piece->hp = 0;
      dots_square_bomb_create(board, piece->cell);
    }
  }
}

void mark_path_piece(Board& board, const Piece& piece) {
  piece.place().marks.is_on_path = true;
  // A neighbour's mark names the side on which the path piece lies as seen from there. The null
  // check skips neighbours past the edge of the board.
  if (BoardCell* cell = board.cells.find(piece.cell + kBelow)) cell->marks.from_above = true;
  if (BoardCell* cell = board.cells.find(piece.cell + kLeft)) cell->marks.from_right = true;
  if (BoardCell* cell = board.cells.find(piece.cell + kAbove)) cell->marks.from_below = true;
  if (BoardCell* cell = board.cells.find(piece.cell + kRight)) cell->marks.from_left = true;
}

// A loop counts every active piece of its colour as part of the path, wherever that stands.
void mark_color(Board& board, dots_color color) {
  core::log("KA BOOM!");
  for (FallingPiece& box : board.pieces<FallingPiece>(dots_type::gravity_box)) {
    if (box.held() && is_selectable(box.held()->type) && box.held()->color == color) box.hit();
  }
  for (const dots_type type : kPathTypes) {
    for (const Piece& piece : board.pieces(type)) {
      if (piece.is_active() && piece.color == color) mark_path_piece(board, piece);
    }
  }
}

void mark_move(Board& board, dots_color color) {
  if (board.path.is_square_action) {
    dots_turn_dots_to_bombs(board);
    board.do_no_generate_color = color;
    mark_color(board, color);
  } else {
    for (const Piece* piece : board.path.pieces) mark_path_piece(board, *piece);
  }
}

void hit_marked_pieces(Board& board, dots_color color) {
  for (const dots_type type : kHitOrder) {
    for (Piece& piece : board.pieces(type)) {
      // Marks are flags on the cell, so a piece beside several path pieces is still told only
      // once.
      if (piece.place().marks.any()) piece.on_move_marked(color);
    }
  }
  // Marks left standing would hit the same places again on the next move.
  for (BoardCell& cell : board.cells) cell.marks = {};
}

}  // namespace

// Returns nothing for an open path, as its loop is empty and no column ever gets inside.
std::vector<Piece*> dots_square_get_internal_dots(const Board& board) {
  const Loop loop(board.path.pieces);
  std::vector<Piece*> enclosed;
  for (int x = 0; x < board.cells.width(); ++x) scan_column(board, loop, x, enclosed);
  return enclosed;
}

bool dots_resolve_path(Board& board) {
  // A single piece is no move, and neither is an open path while the tutorial requires a loop.
  const bool is_move = board.path.size() > 1 && (board.path.is_square_action || !board.tutorial.is_loop_required);
  if (is_move) {
    const dots_color color = board.path.pieces.front()->color;
    mark_move(board, color);
    hit_marked_pieces(board, color);
    board.is_first_turn = false;
    board.tutorial.is_was_match = true;
  }
  // A refused path is cleared too. The level calls this in each frame without a finger down, and
  // the empty path makes those calls return false.
  board.path.clear();
  return is_move;
}

}  // namespace puzzle
