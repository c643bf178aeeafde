/*
 * Checks where pieces come to rest: under blocked cells, through entrances and exits, above bins
 * and broken blocks, and after a shuffle. play() already lets the board fall and refill, so
 * several tests compare the picture straight after it. In the pictures a dot is empty space, p a
 * refill and * a piece that is no plain dot.
 */
#include <gmock/gmock.h>

#include "puzzle/board/falling_piece.h"
#include "puzzle/board/shuffle.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle_game.h"

namespace puzzle {
namespace {

using Gravity = PuzzleGame;

TEST_F(Gravity, NothingFallsOutOfOrPastACellThatIsChainedShutOrTaken) {
  play({"r       r      r       r     r       y", "g+chain g+lock .+gate  armor spawner y",
        ".       .      .       .     .       b"});
  // The first four columns keep an empty foot. In column 4 the red does get past the spawner, and
  // a purple takes its place.
  EXPECT_EQ(row(0) + row(1) + row(2),
            "rrrrpy"
            "gg.**y"
            "....rb");
}

TEST_F(Gravity, TwoEntrancesToOneExitNeverOverwriteAPiece) {
  play({"r+in g+in # y", "# # .+out y"});
  EXPECT_EQ(row(0) + row(1),
            "pg#y"
            "##ry");
  // A piece overwritten in its cell would be missing from this count: two yellows, the red, the
  // green and one refill.
  EXPECT_EQ(board().pieces(dots_type::dot).count(), 5);
  game->wait(10);
  EXPECT_EQ(at({1, 0})->scale_x, 1) << "the one that came second has grown back";
}

TEST_F(Gravity, AnExitAboveItsOwnEntranceComesToRest) {
  // Foot and top are joined into a ring with two dots in three cells; if they kept circling,
  // play() would not come to rest.
  play({".+out y", "r y", "g+in b"});
  EXPECT_EQ(column(0), ".rg");
}

TEST_F(Gravity, AGoalDotIsCollectedAtTheFootThatABinHasLeft) {
  Level with_bin = level_from({"star g g", "b # #", "bin r r"});
  with_bin.conditions.goals[goal_key::goal_dot] = 1;
  play(with_bin);
  move({{1, 2}, {2, 2}});
  // The bin is gone after the turn: blue has dropped to the foot and the star waits one cell above
  // it.
  EXPECT_EQ(column(0), "p*b");

  at({0, 2})->hit();
  level().gameflow.resolve_booster_hit();
  settle();
  EXPECT_TRUE(board().goals.is_done(goal_key::goal_dot));
}

TEST_F(Gravity, ARichPileOfGoalDotsCannotFeedOneCascadeForEver) {
  Level one_row = level_from({"r r g g"});
  // Each refill could be a goal dot that is collected on landing and calls for the next one; the
  // cascade has to end in plain dots.
  one_row.conditions.piles[pile_key::goal_dot] = {.is_enabled = true, .size = 9, .percent = 100};
  play(one_row);
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(row(0), "ppgg");
}

TEST_F(Gravity, TheCellOfABrokenTwinBlockIsFilledBeforeThePlayerMovesAgain) {
  play({"g y", "twin:r:b y"});
  at({0, 1})->hit();
  level().gameflow.resolve_booster_hit();
  settle();
  EXPECT_EQ(column(0), "pg");
}

TEST_F(Gravity, TheShuffleLeavesLocksAndBoxesInPlaceAndAShuffledDotIsCoveredAtOnce) {
  play({"b+lock box=r g+gate y y"});
  const Piece* locked = at({0, 0});
  auto* box = static_cast<FallingPiece*>(at({1, 0}));
  int changes_in_box = 0;
  for (int i = 0; i < 20; ++i) {
    const Piece* held_before = box->held();
    dots_level_shuffle(board());
    // Compares the objects, since two yellow dots could not be told apart by colour.
    changes_in_box += box->held() != held_before ? 1 : 0;
    EXPECT_EQ(Cells({locked->cell, box->cell, box->held()->cell}), Cells({{0, 0}, {1, 0}, {1, 0}}));
    // Cells 3 and 4 are the one pair that can link: a matching dot under the lock, in the box or
    // behind the gate makes no move, even just after being shuffled there.
    EXPECT_EQ(dots_is_new_turn_available(board()), at({3, 0})->color == at({4, 0})->color);
  }
  EXPECT_GT(changes_in_box, 0);
}

}  // namespace
}  // namespace puzzle
