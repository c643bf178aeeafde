/*
 * Estimates the worth of one move by playing it on a private copy of the visible board and adding
 * up weights. The cells on and beside the path are resolved first; then pieces fall and spent
 * bombs go off in turn until none is left. The helpers change the copied cells and the counts of
 * what is left to do, so a later hit is judged by what earlier ones achieved. At the end come
 * bonuses for targets whose surroundings changed and for a square left on the board.
 */
#include "drive/bot/forecast.h"

#include <algorithm>
#include <array>

#include "puzzle/board/falling_piece.h"
#include "puzzle/pieces/link.h"

namespace drive {
using namespace puzzle;
namespace {

// The weights mean something only relative to each other. kWantedDot comes on top of kAnyDot, so
// an unshielded dot that is asked for brings 0.2 + 1.
constexpr double kAnyDot = 0.2;
constexpr double kWantedDot = 1;
constexpr double kShield = 0.7;
// A broken shield of a dot that is asked for: the next move can take the dot.
constexpr double kShieldOfWanted = 0.5;
constexpr double kCharge = 0.8;
// One step of a goal other than a colour: a layer of ice, a stone's hit, a bin's throw, a link's signal, a key.
constexpr double kGoalStep = 5;
constexpr double kObstacleHit = 3;
constexpr double kMinorHit = 1.5;
constexpr double kPestHealth = 2;
// Fire of a kind spreads at the end of every turn in which none of that kind was put out.
constexpr double kFireKeptBack = 4;
constexpr double kGoalDotRow = 2.5;
constexpr double kSquareLeft = 5;
// For a dot that is replaced on or beside a cell with work left: it may bring the match that is missing there.
constexpr double kStir = 0.5;

// Where a path lies as seen from a cell. A twin block tells the two sides apart.
enum Touch : char { on_path = 1, from_lower_left = 2, from_upper_right = 4 };

// Plays a move on a copy of what is seen. The dots that would fall in are unknown, so their cells stay empty.
class Forecast {
 public:
  // The move must not be empty, and its first cell must have a path colour, which becomes the
  // colour of the whole move. The loop falls at least once and again after each blast; it ends
  // because a blast uses up its bomb.
  Forecast(const Sight& sight, const Move& move)
      : cells_(sight.cells), left_to_do_(sight.left_to_do), color_(*cells_[move.cells.front()].path_color()) {
    resolve(move);
    do {
      fall();
    } while (set_off_a_bomb());
    worth += kStir * count_stirred_targets(sight.cells);
    if (has_square()) worth += kSquareLeft;
  }

  double worth = 0;

 private:
  bool is_wanted(goal_key goal) const { return left_to_do_[goal] > 0; }

  // Gathers for each cell whether it is on the path and from which sides the path touches it; the
  // bits add up. A cell above or to the right of the path has the path on its lower left. find
  // gives null beyond the edge, so border cells need no check.
  Grid<char> touches_of(const Move& move) const {
    Grid<char> touches(cells_.width(), cells_.height());
    const auto mark = [&](CellPos cell) {
      touches[cell] |= on_path;
      for (const CellPos side : kSides) {
        char* touch = touches.find(cell + side);
        if (touch) *touch |= side == kAbove || side == kRight ? from_lower_left : from_upper_right;
      }
    };
    std::ranges::for_each(move.cells, mark);
    // A closed loop takes every dot of its colour on the board, so those count as path cells too,
    // and their neighbours as touched.
    for (int i = 0; move.is_loop && i < cells_.size(); ++i) {
      if (cells_[cells_.position(i)].path_color() == color_) mark(cells_.position(i));
    }
    return touches;
  }

  void resolve(const Move& move) {
    // Worked out before any hit, because hits remove pieces and with them the colours that a loop
    // goes by.
    const Grid<char> touches = touches_of(move);
    // The last entry of a loop is not counted: 5 entries give a length of 4. A pacman takes the
    // length as damage, anything else on the path takes 1.
    const int length = static_cast<int>(move.cells.size()) - (move.is_loop ? 1 : 0);
    for (int i = 0; i < cells_.size(); ++i) {
      const CellPos at = cells_.position(i);
      if (touches[at] & on_path) {
        hit(cells_[at], cells_[at].holds(dots_type::pacman) ? length : 1);
      } else if (touches[at]) {
        match_beside(cells_[at], touches[at]);
      }
    }
    if (!move.is_loop) return;
    for (const CellPos at : enclosed_by(move)) {
      if (!cells_[at].path_color()) continue;
      hit(cells_[at]);
      // The bomb is given no health left, which marks it as due to go off after the fall. A piece
      // that survived the hit, behind a chain or a shield, keeps its cell.
      if (!cells_[at].piece) cells_[at].piece = SeenPiece{.type = dots_type::bomb, .hp = 0};
    }
  }

  void match_beside(SeenCell& cell, char touch) {
    if (cell.has_closed_gate) worth += cell.ice > 0 ? kObstacleHit : kMinorHit;
    // The gate above counts whatever the cell holds. Pieces that a path can run through are not
    // harmed by a match next to them.
    if (!cell.piece || is_selectable(cell.piece->type) || cell.holds(dots_type::bomb_block)) return;
    const SeenPiece& piece = *cell.piece;
    if (piece.type == dots_type::bin) {
      worth += kGoalStep;
    } else if (piece.type == dots_type::twin_block) {
      // color faces the lower left and color_2 the upper right. A path that touches both sides in
      // matching colours scores twice.
      if (touch & from_lower_left && piece.color == color_) worth += kObstacleHit;
      if (touch & from_upper_right && piece.color_2 == color_) worth += kObstacleHit;
    } else if (piece.color.value_or(color_) == color_) {
      hit(cell);
    }
  }

  // Protection goes from the outside in: a shut cell lets nothing through, and a chain uses up the
  // whole hit, however strong. A piece with no health left is a bomb waiting to go off and is not
  // hit again.
  void hit(SeenCell& cell, int damage = 1) {
    if (!cell.piece || cell.is_shut() || cell.piece->hp == 0) return;
    if (cell.chain > 0) {
      --cell.chain;
      worth += kObstacleHit;
      return;
    }
    SeenPiece& piece = *cell.piece;
    const std::optional<double> worth_a_hit = worth_of_hitting(piece);
    if (!worth_a_hit) return;
    // Capped so that a long path earns nothing for damage beyond the piece's health.
    damage = std::min(damage, piece.hp);
    worth += *worth_a_hit * damage;
    if (piece.type == dots_type::dot && piece.hp > 1) {
      if (cell.ice > 0) worth += kMinorHit;
      if (piece.color && is_wanted(color_goal(*piece.color))) worth += kShieldOfWanted;
    }
    piece.hp -= damage;
    // A spent bomb stays in its cell, where set_off_a_bomb looks for it.
    if (piece.hp == 0 && piece.type != dots_type::bomb) remove(cell);
  }

  // Nothing for a piece that takes no damage.
  std::optional<double> worth_of_hitting(const SeenPiece& piece) const {
    using enum dots_type;
    switch (piece.type) {
      case dot: return piece.hp > 1 ? kShield : kAnyDot;
      case key: return kGoalStep;
      case pacman: return kPestHealth;
      case bomb: return kMinorHit;
      case stone: return is_wanted(goal_key::stone) ? kGoalStep : kMinorHit;
      // A worth of 0 still lets the piece take damage, unlike an empty result, which makes hit
      // leave it alone.
      case flask: return is_wanted(goal_key::flask_dot) ? kGoalStep : 0;
      case link: return piece.counter == 0 ? kGoalStep : kMinorHit * (o_dots_link::kFullSignal - piece.counter) / 2;
      // The closer the counter is to its end, the more a hit is worth: 1.5 + 5 / 5 = 2.5 at 5, but
      // 6.5 at 1. The max keeps a counter of 0 from dividing by zero.
      case bug: return is_wanted(goal_key::stone) ? 0 : kMinorHit + kGoalStep / std::max(piece.counter, 1);
      case fire:
      case black_fire:
      case gravity_box: return kObstacleHit;
      default: return is_block(piece.type) ? std::optional(kObstacleHit) : std::nullopt;
    }
  }

  void remove(SeenCell& cell) {
    const SeenPiece piece = *std::exchange(cell.piece, std::nullopt);
    if (piece.type == dots_type::pacman) worth += kGoalStep;
    // The bonus is for the turn, not for the piece: the first fire of a kind earns it, and the
    // flag stops the rest.
    if (is_fire(piece.type) && !std::exchange(is_put_out_[piece.type == dots_type::black_fire ? 1 : 0], true)) {
      worth += kFireKeptBack;
    }
    if (!is_one_of(piece.type, dots_type::dot, dots_type::key)) return;

    // Counting down as dots go keeps the bonus to what is asked for: with 2 left, the third dot of
    // that colour adds nothing here.
    if (left_to_do_[color_goal(*piece.color)]-- > 0) worth += kWantedDot;
    // Powder would shield it again after this turn.
    if (cell.has_powder) worth += kShield;
    if (piece.has_fingerprint && is_wanted(goal_key::flask_dot)) worth += kObstacleHit;
    if (cell.ice > 0 && is_wanted(goal_key::iceblock)) {
      --cell.ice;
      worth += kGoalStep;
    }
    // A dot charges the first bomb of its colour that still needs it. At 0 that bomb is ready for
    // set_off_a_bomb.
    const auto charged = std::ranges::find_if(cells_, [&](const SeenCell& other) {
      return other.holds(dots_type::charge_bomb) && other.piece->color == piece.color && other.piece->hp > 0;
    });
    if (charged != cells_.end()) {
      --charged->piece->hp;
      worth += kCharge;
    }
  }

  // Goes from the second-lowest row upwards, so the pieces below have already made room when a
  // higher one drops.
  void fall() {
    for (int x = 0; x < cells_.width(); ++x) {
      for (int y = cells_.height() - 2; y >= 0; --y) drop({x, y});
    }
  }

  // Moves the piece down one free cell at a time. Cells with a pass piece are skipped without
  // landing there; a shut cell or any other piece stops the fall.
  void drop(CellPos from) {
    SeenCell* cell = &cells_[from];
    if (!cell->piece || cell->is_shut() || cell->chain > 0 || !is_falling(cell->piece->type)) return;
    const bool is_wanted_goal_dot = cell->holds(dots_type::goal_dot) && is_wanted(goal_key::goal_dot);
    CellPos landing = from;
    for (CellPos at = from + kBelow; cells_.contains(at) && !cells_[at].is_shut(); at = at + kBelow) {
      SeenCell& below = cells_[at];
      if (below.piece && is_pass(below.piece->type)) continue;
      if (below.piece) break;
      if (is_wanted_goal_dot) worth += kGoalDotRow;
      std::swap(cell->piece, below.piece);
      cell = &below;
      landing = at;
    }
    // The dot must have moved, or one already at rest would be counted again at the next fall. A
    // drop through 3 free cells to the bottom brings 3 * 2.5 + 5 = 12.5.
    if (is_wanted_goal_dot && landing != from && is_column_bottom(landing)) {
      worth += kGoalStep;
      --left_to_do_[goal_key::goal_dot];
    }
  }

  // A goal dot that comes to rest here is collected: below it lie only cells that pieces fall through.
  bool is_column_bottom(CellPos at) const {
    for (CellPos below = at + kBelow; cells_.contains(below); below = below + kBelow) {
      if (!cells_[below].piece || !is_pass(cells_[below].piece->type)) return false;
    }
    return true;
  }

  bool set_off_a_bomb() {
    const auto bomb = std::ranges::find_if(cells_, [](const SeenCell& cell) {
      return (cell.holds(dots_type::bomb) || cell.holds(dots_type::charge_bomb)) && cell.piece->hp == 0;
    });
    if (bomb == cells_.end()) return false;
    const bool is_cross = bomb->holds(dots_type::charge_bomb);
    const CellPos centre = cells_.position(static_cast<int>(bomb - cells_.begin()));
    // Emptied before the blast, so the bomb is not found again. Other bombs that the blast spends
    // stay on the board for a later round.
    bomb->piece.reset();
    for (int i = 0; i < cells_.size(); ++i) {
      const auto [dx, dy] = cells_.position(i) - centre;
      // A charge bomb clears its whole row and column, a plain bomb the 3 by 3 cells around it.
      if (is_cross ? dx == 0 || dy == 0 : std::abs(dx) <= 1 && std::abs(dy) <= 1) hit(cells_[cells_.position(i)]);
    }
    return true;
  }

  bool is_target(const SeenCell& cell) const {
    if (cell.ice > 0 || cell.chain > 0 || cell.has_closed_gate) return true;
    return cell.piece && !is_one_of(cell.piece->type, dots_type::dot, dots_type::space, dots_type::charge_bomb);
  }

  // Targets are taken from the board before the move, so one that the move has finished still
  // counts. A side counts as changed when its path colour differs, which includes a cell that is
  // now empty.
  int count_stirred_targets(const Grid<SeenCell>& before) const {
    int count = 0;
    for (int i = 0; i < cells_.size(); ++i) {
      const CellPos at = cells_.position(i);
      const auto has_changed = [&](CellPos side) {
        return cells_.contains(at + side) && cells_[at + side].path_color() != before[at + side].path_color();
      };
      if (is_target(before[at]) && std::ranges::any_of(kSides, has_changed)) ++count;
    }
    return count;
  }

  bool has_square() const {
    // Each cell is taken as the lower right corner of a 2 by 2 square, hence the start at 1. The
    // colour is tested first: a cell that matches a real colour surely holds a piece for
    // is_fickle.
    for (int x = 1; x < cells_.width(); ++x) {
      for (int y = 1; y < cells_.height(); ++y) {
        const auto color = cells_[{x, y}].path_color();
        const auto matches = [&](CellPos at) {
          return cells_[at].path_color() == color && !cells_[at].piece->is_fickle;
        };
        if (color && matches({x - 1, y}) && matches({x, y - 1}) && matches({x - 1, y - 1}) && matches({x, y}))
          return true;
      }
    }
    return false;
  }

  Grid<SeenCell> cells_;
  PerGoal<int> left_to_do_;
  // Fire, black fire.
  std::array<bool, 2> is_put_out_{};
  // Must stay below cells_, because members are initialised in this order and the colour is read
  // from the copied cells.
  dots_color color_;
};

}  // namespace

double worth_of(const Move& move, const Sight& sight) { return Forecast(sight, move).worth; }

}  // namespace drive
