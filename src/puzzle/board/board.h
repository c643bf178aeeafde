#pragma once

#include <optional>
#include <vector>

#include "puzzle/board/board_cell.h"
#include "puzzle/board/goals.h"
#include "puzzle/board/layout.h"
#include "puzzle/board/roster.h"
#include "puzzle/board/tutorial_flags.h"
#include "puzzle/level/level.h"
#include "runtime/object.h"

namespace puzzle {

class Board;

// How a new piece shows up.
enum class Arrival {
  drop,      // those that can fall come in from above
  refill,    // the same, from a pile: such a fire sits out the next spread
  in_place,  // at its cell, fading in
  instant,   // at its cell, fully visible
};

// All that a piece's constructor gets.
struct PieceSetup {
  Board& board;
  const dots_entry& entry;
  CellPos cell;
  Arrival arrival;
};

// Makes the object of an entry's type. Handed in, so that the board need not know the special pieces.
using PieceFactory = Piece& (*)(const PieceSetup&);

// The pieces that the finger has linked, in order. A closed loop lists its closing piece twice.
struct TouchPath {
  std::vector<Piece*> pieces;
  bool is_square_action = false;

  int size() const { return static_cast<int>(pieces.size()); }
  int distinct_pieces() const { return size() - (is_square_action ? 1 : 0); }
  bool contains(const Piece& piece) const { return std::ranges::find(pieces, &piece) != pieces.end(); }
  void clear() {
    pieces.clear();
    is_square_action = false;
  }
};

// The state of a running level that its pieces share: cells, pieces, goals and the player's path.
class Board {
 public:
  Board(Level source, PieceFactory factory);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Makes a piece and puts it into its cell, in place of what was there; that one lives on off the grid.
  Piece& create_piece(const dots_entry& entry, CellPos cell, Arrival arrival);
  // Makes a piece that no cell holds, for a gravity box.
  Piece& create_loose_piece(const dots_entry& entry, CellPos cell, Arrival arrival);

  // Every living piece of a type, oldest first: dying ones and those in boxes too.
  template <class T = Piece>
  Roster::View<T> pieces(dots_type type) const {
    return Roster::View<T>(rosters_[type]);
  }
  template <class T>
  Roster::View<T> all() const {
    return pieces<T>(T::kType);
  }

  // Some lock has not begun to open.
  bool has_standing_lock() const;

  // Cells that neither an obstacle nor a chain takes up. Counted at the first request of each turn.
  int free_cells();
  // The level's colour steering at that count.
  ratio_column ratios() { return dots_flexible_ratio_at(level.conditions.ratios, free_cells()); }

  // Once a frame, outside every loop over pieces.
  void begin_frame();

  const Level level;
  const BoardLayout layout;
  Grid<BoardCell> cells;
  Goals goals;
  TouchPath path;
  TutorialFlags tutorial;
  // Links that touch by a side. A group leaves the list when it is completed.
  std::vector<std::vector<Piece*>> list_of_links_groups;

  // Frames played, for spins and pulses; it wraps after half an hour.
  int counter = 0;
  // The player has control, and the finger that is down came down while they had it.
  bool is_dot_select_allowed = false;
  // No move has been made yet: the refill brings only dots.
  bool is_first_turn = true;
  // Kept from the refill until the turn ends, after a loop or a colour hit.
  std::optional<dots_color> do_no_generate_color;
  // A fire of that kind was put out in this turn, so the kind does not spread at its end.
  bool is_fired_dot_was_destroyed = false;
  bool is_black_fire_was_destroyed = false;

 private:
  friend class Piece;

  struct FreeCells {
    int turn = -1;
    int count = 0;
  };

  PieceFactory factory_;
  PerType<Roster> rosters_;
  FreeCells free_cells_;
  bool is_built_ = false;
};

// Anything that belongs to a running level: pieces, effects, layers. All of them are destroyed with the level.
class BoardObject : public runtime::Object {
 public:
  Board& board;

 protected:
  explicit BoardObject(Board& owner) : board(owner) {}
};

}  // namespace puzzle
