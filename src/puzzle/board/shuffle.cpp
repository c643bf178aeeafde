/*
 * Picks the cells that take part in a shuffle, pairs them with a shuffled copy of the same list,
 * and exchanges the contents pair by pair. The exchange on the board is immediate; the flight that
 * follows is a tween of the drawn position. Each swap therefore comes before its two flights,
 * which read the piece's new cell to know where to land.
 */
#include "puzzle/board/shuffle.h"

#include "puzzle/board/falling_piece.h"
#include "runtime/random.h"
#include "runtime/view.h"

namespace puzzle {
using namespace runtime;
namespace {

constexpr double kGatherSeconds = 0.15;
constexpr double kBurstSeconds = 0.15;
constexpr double kLandSeconds = 0.3;

// The cell's own piece, or the one that its gravity box holds.
FallingPiece* content_of(const BoardCell& cell) {
  FallingPiece* piece = cell.falling_piece();
  return piece && piece->held() ? piece->held() : piece;
}

// A dot in a gravity box is taken even if its place is locked; a loose one is taken only without a
// lock.
std::vector<CellPos> shuffled_cells(const Board& board) {
  std::vector<CellPos> cells;
  for (int y = 0; y < board.cells.height(); ++y) {
    for (int x = 0; x < board.cells.width(); ++x) {
      const FallingPiece* piece = content_of(board.cells[{x, y}]);
      if (piece && piece->type == dots_type::dot && (piece->holder() || !piece->place().lock)) cells.push_back({x, y});
    }
  }
  return cells;
}

// Each axis draws its own chances, which scatters the flights.
template <class Draw>
Vec2 scattered(Draw draw_offset) {
  // Subtracting from the middle turns the offset round, so a heading to the right sends the piece
  // left.
  const double x = draw_offset().x;
  return view_size() / 2 - Vec2{x, draw_offset().y};
}

// Gathers in the middle of the view, bursts out against the heading, and lands in its cell.
void fly_home(FallingPiece& piece, double heading) {
  const Vec2 gather = scattered([&] { return polar(70 + chance().between(-80, 15), heading); });
  const Vec2 burst = scattered([&] {
    // On a view 1000 wide the reach is 550 plus -20 to 50, so 530 to 600.
    const double reach = 1.1 * view_size().x / 2 + chance().between(-20, 50);
    return polar(reach, heading + chance().between(-10, 10));
  });
  const Vec2 home = piece.board.layout.centre_of(piece.cell);

  Vec2& at = piece.position;
  piece.start_move(tween(piece, at.x, gather.x, kGatherSeconds, {Ease::quint_in})
                       .with(at.y, gather.y, kGatherSeconds, {Ease::quint_in})
                       .then(at.x, burst.x, kBurstSeconds, {Ease::quint_out})
                       .with(at.y, burst.y, kBurstSeconds, {Ease::quint_out})
                       .then(at.x, home.x, kLandSeconds, {Ease::back_out})
                       .with(at.y, home.y, kLandSeconds, {Ease::back_out}));
}

void place_dot(FallingPiece& dot, CellPos cell, FallingPiece* box) {
  if (box) {
    box->hold(dot);
  } else {
    dot.put_in(cell);
  }
}

void dots_obj_swap(FallingPiece& a, FallingPiece& b) {
  // The place of a is saved first because placing a in b's cell overwrites it.
  const CellPos cell_of_a = a.cell;
  FallingPiece* box_of_a = a.holder();
  place_dot(a, b.cell, b.holder());
  place_dot(b, cell_of_a, box_of_a);
}

}  // namespace

void dots_level_shuffle(Board& board) {
  const std::vector<CellPos> cells = shuffled_cells(board);
  std::vector<CellPos> partners = cells;
  chance().shuffle(partners);

  const int count = static_cast<int>(cells.size());
  const auto heading = [count](int position) { return 360.0 / count * position; };
  for (int i = 0; i < count; ++i) {
    // Looked up anew for each pair, as earlier swaps may have changed the contents. Swaps stay
    // within the listed cells, so each still holds a dot.
    FallingPiece& first = *content_of(board.cells[cells[i]]);
    FallingPiece& second = *content_of(board.cells[partners[i]]);
    dots_obj_swap(first, second);
    // Partners fly out on opposite sides.
    fly_home(first, heading(i));
    // With 8 cells the step is 45 degrees, so pair 1 flies at 45 and 225. With an odd count the
    // half is rounded down: 5 cells give pair 0 the headings 0 and 144.
    fly_home(second, heading(i + count / 2));
  }
}

}  // namespace puzzle
