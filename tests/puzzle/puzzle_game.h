#pragma once

#include <string>
#include <vector>

#include "level_picture.h"
#include "puzzle/board/piece.h"
#include "puzzle/flow/level_core.h"
#include "support/test_game.h"

namespace puzzle {

using Cells = std::vector<CellPos>;

// An English game with a wallet and slides, but no story, menu, clock or store, whose levels are played by touch.
//
//   play({"r r stone",
//         "b b g"});
//   move({{0, 0}, {1, 0}});
//   EXPECT_EQ(row(0), "ppp");
//
// A board without a move is shuffled, so give a picture a pair that outlasts the test's moves.
class PuzzleGame : public support::TestGame {
 protected:
  PuzzleGame();
  // A new world on the same folders.
  void boot();

  // Opens the level in place of the running one, as the editor does, and waits until it is at rest.
  void play(const Level& level);
  void play(const Picture& rows) { play(level_from(rows)); }
  // With one more goal that is out of reach, to watch its progress.
  void play(const Picture& rows, goal_key goal);
  // The same as a level of the game, through its goals pop-up.
  void play_as(LevelId id, const Level& level);

  // Presses on the first cell and moves over the others; the finger stays down.
  void trace(const Cells& cells);
  // Traces, lets go and waits until the board is at rest.
  void move(const Cells& cells);
  // Waits until the board is idle and nothing moves; fails the test when that never happens.
  void settle();
  // Waits until a pop-up stands with that choice, and taps it.
  void choose(std::string_view choice);

  // Unlocks the booster and adds that many.
  static void give(core::BoosterType booster, int count = 5);
  void press_badge(core::BoosterType booster);

  static o_dots_core& level();
  static o_booster_bar& bar();
  static Board& board() { return level().board; }
  static runtime::Vec2 centre(CellPos cell) { return board().layout.centre_of(cell); }
  // Null for an empty cell.
  static Piece* at(CellPos cell) { return board().cells[cell].object; }
  static int count_of(dots_type type) { return board().pieces(type).count(); }
  static int progress(goal_key goal) { return board().goals.progress(goal); }
  // One character a cell: a dot's colour letter, '.' empty, '#' hole, '*' any other piece.
  static std::string row(int y);
  static std::string column(int x);

  // Those that have reached the level map.
  std::vector<level_result> results;
};

}  // namespace puzzle
