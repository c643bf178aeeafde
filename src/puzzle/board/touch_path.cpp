/*
 * Turns the finger's position into changes of the board's touch path. Each piece tests itself
 * against the finger, then starts the path, joins it, closes it into a loop or takes back its last
 * piece. The path's order and its square flag are the shared state, and each change notifies the
 * pacmans and vibrates.
 */
#include "puzzle/board/touch_path.h"

#include "core/sounds.h"
#include "core/vibration.h"
#include "puzzle/board/effects.h"
#include "runtime/input.h"

namespace puzzle {
using namespace runtime;
namespace {

// Taking a piece back asks for a nearer finger than adding one, and undoing a loop for a nearer one still.
constexpr double kJoinDistance = 2.2 * kDotsRadius;
constexpr double kStepBackDistance = 1.5 * kDotsRadius;
constexpr double kReopenDistance = 0.8 * kDotsRadius;

void announce_change(Board& board) {
  for (Piece& pacman : board.pieces(dots_type::pacman)) pacman.on_path_changed();
  core::vibration_short();
}

void collect(Piece& piece) {
  piece.board.path.pieces.push_back(&piece);
  core::sound_select_dot();
  announce_change(piece.board);
}

void step_back(Board& board) {
  board.path.pieces.pop_back();
  // The piece just removed may be the one that closed the loop, so the path counts as open again.
  board.path.is_square_action = false;
  core::sound_select_dot();
  announce_change(board);
}

// The closing piece is now in the path twice, as in A B C D A; taking back the last entry leaves A
// B C D.
void close_loop(Piece& piece) {
  piece.board.path.pieces.push_back(&piece);
  piece.board.path.is_square_action = true;
  announce_change(piece.board);
  dots_dot_effect_contour_closure(piece.board, piece.color);
}

}  // namespace

void dots_obj_selecting(FallingPiece& piece) {
  Board& board = piece.board;
  if (!board.is_dot_select_allowed || piece.is_destroyed || !piece.is_active()) return;
  const double finger_distance = distance(pointer().position, piece.position);
  if (finger_distance > kJoinDistance) return;

  const TouchPath& path = board.path;
  if (path.size() == 0) {
    // A chained piece cannot start a path, but it can join one below.
    if (!piece.is_in_chain()) collect(piece);
  } else if (path.size() > 1 && &piece == path.pieces[path.size() - 2]) {
    // Tested before joining, so going from B back to A in the path A B undoes B instead of closing
    // a loop.
    if (finger_distance <= (path.is_square_action ? kReopenDistance : kStepBackDistance)) step_back(board);
  } else if (!path.is_square_action && are_neighbours(piece.cell, path.pieces.back()->cell)) {
    if (path.contains(piece)) {
      close_loop(piece);
    } else if (piece.color == path.pieces.front()->color) {
      collect(piece);
    }
  }
}

}  // namespace puzzle
