/*
 * Picks the cells of a move to demonstrate and animates a line through them. Squares come at
 * random from the available ones, the pacman's row from fixed cells, and the colour is taken from
 * the first cell on creation. A step moves the overall fade and the line's cycle; drawing turns
 * that one progress value into grown segments and a fading tail.
 */
#include "puzzle/tutorial/demo.h"

#include <algorithm>
#include <cmath>

#include "puzzle/board/palette.h"
#include "puzzle/board/piece.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/hud/layers.h"
#include "runtime/maths.h"
#include "runtime/random.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr Sprite kSquareFrame{"s_ui_tutorial_square"};
constexpr Sprite kRowFrame{"s_ui_tutorial_tripple"};
constexpr std::array kPacmanRow{CellPos{2, 2}, CellPos{3, 2}, CellPos{4, 2}};

// The line grows while the progress goes up to 1, and fades in the rest of the cycle.
constexpr double kProgressPerFrame = 0.01;
constexpr double kLineFade = 0.15;

}  // namespace

// The list must not be empty, and its first cell must hold an object. The colour reads cells_, not
// the moved-from parameter, so cells_ must stay declared first.
TutorialDemo::TutorialDemo(const Board& board, std::vector<CellPos> cells)
    : cells_(std::move(cells)), color_(board.cells[cells_.front()].object->color) {}

std::optional<TutorialDemo> TutorialDemo::of_any_square(const Board& board) {
  const auto squares = dots_get_list_of_available_square(board);
  if (squares.empty()) return std::nullopt;
  const available_square square = chance().pick(squares);
  return TutorialDemo(board, {square.begin(), square.end()});
}

std::optional<TutorialDemo> TutorialDemo::of_pacman_row(const Board& board) {
  // Tests the first cell only; the other two are taken as they are.
  if (!selectable_piece_at(board, kPacmanRow.front())) return std::nullopt;
  return TutorialDemo(board, {kPacmanRow.begin(), kPacmanRow.end()});
}

// The cells must match in the same order, starting from the same corner. The colour must match
// too, because the line keeps the colour it was created with.
bool TutorialDemo::is_square_on(const Board& board) const {
  return std::ranges::any_of(dots_get_list_of_available_square(board), [&](const available_square& square) {
    return std::ranges::equal(square, cells_) && board.cells[square.front()].object->color == color_;
  });
}

void TutorialDemo::step(bool is_shown, double fade_per_frame) {
  alpha_ = approach(alpha_, is_shown ? 1 : 0, fade_per_frame);
  // A cycle runs from 0 to 1.15: about 100 frames of growth and 15 of fading. Once fully hidden it
  // returns to 0, so the next showing begins at the first cell.
  animation_progress_ = alpha_ > 0 ? std::fmod(animation_progress_ + kProgressPerFrame, 1 + kLineFade) : 0;
}

void TutorialDemo::draw(const BoardLayout& layout) const {
  if (alpha_ <= 0) return;
  const int count = static_cast<int>(cells_.size());
  const bool is_square = cells_.size() == available_square().size();
  // Wrapping the index lets the last segment of a square lead back to its first cell.
  const auto centre = [&](int index) { return layout.centre_of(cells_[index % count]); };
  // Cells 0 and 2 are opposite corners of a square and the two ends of a row, so their midpoint is
  // the frame's centre in both cases.
  draw_sprite(is_square ? kSquareFrame : kRowFrame, lerp(centre(0), centre(2), 0.5),
              {.scale = kArtScale, .alpha = alpha_});

  // Up to a progress of 1 the cap keeps the line at full strength. At 1.06 the factor is 1 - 0.06
  // / 0.15 = 0.6.
  const Paint paint{dots_display_color(color_), alpha_ * std::min(1 - (animation_progress_ - 1) / kLineFade, 1.0)};
  // A square has as many segments as cells, a row one fewer. For a square at 0.6, 4 * 0.6 = 2.4:
  // two segments are complete, the third is 0.4 grown and the fourth is skipped.
  for (int segment = 0; segment < (is_square ? count : count - 1); ++segment) {
    const double grown = std::min(count * animation_progress_ - segment, 1.0);
    if (grown > 0) draw_chain_line(centre(segment), lerp(centre(segment), centre(segment + 1), grown), paint);
  }
}

}  // namespace puzzle
