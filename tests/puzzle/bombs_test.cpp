/*
 * Sets up small boards as text, joins dots along a path of cells and compares what is left once
 * the blasts have settled. Cells are (column, row) from the top left. New dots come in as p, so a
 * p marks a place that was emptied and refilled, while * stands for a stone here.
 */
#include "puzzle_game.h"

// The boards are pictures, a row to a line.
// clang-format off
namespace puzzle {
namespace {

using Bombs = PuzzleGame;

// Around the cell (1, 1).
const Cells kRing{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};

TEST_F(Bombs, CountOneHitAMoveAndBlastTheSquareAroundThem) {
  play({"r r       b     y",
        "r bomb:2  g     y",
        "g stone:2 armor b"});
  // Two of these dots touch the bomb, yet the move counts as one hit: 2 becomes 1.
  move({{1, 0}, {0, 0}, {0, 1}});
  EXPECT_EQ(at({1, 1})->hp, 1);

  move({{0, 0}, {1, 0}});
  EXPECT_EQ(row(1), "pppy");
  EXPECT_EQ(row(2), "p*pb");
  EXPECT_EQ(at({1, 2})->hp, 1);
  EXPECT_TRUE(board().tutorial.is_bomb_was_match);
  EXPECT_FALSE(board().tutorial.is_director_square_bomb_explosion);
}

TEST_F(Bombs, ALoopTurnsWhatItEnclosesIntoABombThatGoesOffInTheSameTurn) {
  play({"r r r y",
        "r g r y",
        "r r r b"}, goal_key::green);
  // The path ends on its first cell, which closes the loop around the green dot.
  move(kRing);
  EXPECT_EQ(progress(goal_key::green), 1);
  EXPECT_EQ(count_of(dots_type::bomb), 0);
  EXPECT_TRUE(board().tutorial.is_director_square_bomb_explosion);
  EXPECT_EQ(board().goals.current_turn(), 1);
}

TEST_F(Bombs, TwoAtOnceDealTwoDamageButTakeOneLayerOfAChain) {
  play({"r    r         r    y",
        "bomb armor:2   bomb y",
        "b    g+chain:2 b    b"});
  // The chained dot at (1, 2) lies in both squares, but its chain only goes from 2 to 1.
  move({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(count_of(dots_type::bomb_block), 0);
  EXPECT_EQ(row(2), "pgpp");
  EXPECT_EQ(board().pieces(dots_type::chain).first()->hp, 1);
}

TEST_F(Bombs, OneSetsOffTheNext) {
  play({"r b    g    b y",
        "r bomb bomb g y"});
  // Column 3 lies outside the first bomb's square, so its refilled dots prove that the second went
  // off too.
  move({{0, 0}, {0, 1}});
  EXPECT_EQ(row(0), "ppppy");
  EXPECT_EQ(row(1), "ppppy");
}

TEST_F(Bombs, ABlastBreaksTwinsAndBlackFireAndSparesWhatIsShutOrNotItsBusiness) {
  play({"r       r       bin       y",
        "g+lock  bomb    twin:g:b  y",
        "star+in armor:2 blackfire b"});
  // Within the square the locked dot and the star stay, armor:2 loses one, and the black fire
  // leaves a stone.
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(count_of(dots_type::twin_block), 0);
  EXPECT_EQ(at({2, 2})->type, dots_type::stone);
  EXPECT_EQ(row(1), "gppy");
  EXPECT_EQ(count_of(dots_type::goal_dot), 1);
  EXPECT_EQ(at({1, 2})->hp, 1);
}

TEST_F(Bombs, AChargeBombBlastsItsRowAndColumnThroughHolesAndOtherChargeBombs) {
  play({"b          r r          g         y",
        "charge:r:3 # charge:b:9 box=stone b",
        "stone:2    b r          b         y",
        "g          b r          g         y"}, goal_key::charge_bomb);
  move({{1, 0}, {2, 0}});
  EXPECT_EQ(at({0, 1})->hp, 1);

  // Sets off the left bomb, which has 1 left. The stone in column 0 is hit, then falls a row
  // because the dot below it is cleared. The two blue dots, at (0, 0) and (4, 1), take the other
  // bomb from 9 to 7.
  move({{2, 2}, {2, 3}});
  EXPECT_EQ(progress(goal_key::charge_bomb), 1);
  EXPECT_EQ(column(0), "ppp*");
  EXPECT_EQ(at({0, 3})->hp, 1);
  EXPECT_EQ(at({3, 1})->type, dots_type::stone);
  EXPECT_EQ(column(4), "pyyy");
  EXPECT_EQ(at({2, 1})->hp, 7) << "the two blue dots in the cross charge it";
}

TEST_F(Bombs, DotsChargeTheChargeBombThatHasBegunBeforeAFullOne) {
  play({"r          r y          y",
        "charge:r:3 b charge:r:3 g",
        "g          b g          b"});
  // Both dots go to one bomb, 3 to 1, instead of one to each.
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(at({0, 1})->hp, 1);
  EXPECT_EQ(at({2, 1})->hp, 3);
}

TEST_F(Bombs, APieceInTwoCrossesTakesOneHitOfTwo) {
  play({"charge:r blackfire charge:r r y",
        "b        armor     b        b y",
        "g        b         r        r b"});
  // Each dot sets off one bomb, and both crosses run along row 0 through the black fire.
  move({{2, 2}, {3, 2}});
  EXPECT_EQ(count_of(dots_type::charge_bomb), 0);
  EXPECT_EQ(count_of(dots_type::stone), 1) << "the stone that the black fire leaves is not hit by the second cross";
}

}  // namespace
}  // namespace puzzle
