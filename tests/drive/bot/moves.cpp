/*
 * Lists the paths a finger could draw on a seen board and works out which cells a loop surrounds.
 * A depth-first walk from each free dot grows one shared path and bit set, lists a move when its
 * set of cells is new, and undoes each step on the way back. A loop ends on a cell already in its
 * path, and enclosed_by finds the ring by that repeated cell.
 */
#include "drive/bot/moves.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>

#include "puzzle/level/level.h"

namespace drive {
using namespace puzzle;
namespace {

constexpr int kMostStepsFromOneDot = 40;
// Counts the closing cell twice: a ring of 8 entries has seven different cells and is dismissed,
// while eight cells round a single one give 9 entries and pass.
constexpr std::size_t kShortestEnclosingLoop = 8;

using CellSet = std::bitset<static_cast<std::size_t>(kMaxLevelSide) * kMaxLevelSide>;

std::size_t bit_of(CellPos cell) { return cell.x * kMaxLevelSide + cell.y; }

class MoveSearch {
 public:
  explicit MoveSearch(const Sight& sight) : sight_(sight) {}

  void search_from(CellPos start) {
    steps_left_ = kMostStepsFromOneDot;
    step_to(start);
  }

  std::vector<Move> moves;

 private:
  void step_to(CellPos cell) {
    // Steps are not given back on the way out, so one start enters at most 40 cells however many
    // branches there are.
    --steps_left_;
    path_.push_back(cell);
    on_path_.set(bit_of(cell));
    if (path_.size() > 1 && !sight_.is_loop_required && listed_lines_.insert(on_path_).second) moves.push_back({path_});
    for (const CellPos side : kSides) try_next(cell + side);
    on_path_.reset(bit_of(cell));
    path_.pop_back();
  }

  void try_next(CellPos cell) {
    const SeenCell* next = sight_.cells.find(cell);
    if (!next || next->path_color() != sight_.cells[path_.front()].path_color()) return;
    if (!on_path_.test(bit_of(cell))) {
      if (steps_left_ > 0) step_to(cell);
    } else if (cell != path_[path_.size() - 2] && listed_loops_.insert(on_path_).second) {
      moves.push_back({path_, true});
      moves.back().cells.push_back(cell);
    }
  }

  const Sight& sight_;
  std::vector<CellPos> path_;
  CellSet on_path_;
  int steps_left_ = 0;
  // Kept from one start to the next, so a line drawn from its other end is not listed again.
  std::unordered_set<CellSet> listed_lines_;
  std::unordered_set<CellSet> listed_loops_;
};

}  // namespace

std::vector<Move> list_moves(const Sight& sight) {
  MoveSearch search(sight);
  for (int i = 0; i < sight.cells.size(); ++i) {
    const CellPos start = sight.cells.position(i);
    if (sight.cells[start].path_color() && sight.cells[start].chain == 0) search.search_from(start);
  }
  return std::move(search.moves);
}

// A cell is inside when the loop crosses the line from it to the top of the board an odd number of times.
std::vector<CellPos> enclosed_by(const Move& loop) {
  const std::vector<CellPos> ring(std::ranges::find(loop.cells, loop.cells.back()), loop.cells.end());
  if (ring.size() <= kShortestEnclosingLoop) return {};

  CellSet inside;
  // Round (1, 1), the edges at y 0 and y 2 flip column 1 from 0 up and from 2 up, which leaves (1,
  // 0) and (1, 1); the reset of the ring's own cells then takes out (1, 0).
  for (std::size_t i = 1; i < ring.size(); ++i) {
    if (ring[i].y != ring[i - 1].y) continue;
    for (int y = ring[i].y; y < kMaxLevelSide; ++y) inside.flip(bit_of({std::min(ring[i].x, ring[i - 1].x), y}));
  }
  for (const CellPos cell : ring) inside.reset(bit_of(cell));

  std::vector<CellPos> cells;
  for (int x = 0; x < kMaxLevelSide; ++x) {
    for (int y = 0; y < kMaxLevelSide; ++y) {
      if (inside.test(bit_of({x, y}))) cells.push_back({x, y});
    }
  }
  return cells;
}

}  // namespace drive
