/*
 * Checks how dots are linked, collected and refilled, partly through finger movements and partly
 * by calling the board functions directly. play() lays out a picture, move() makes a whole turn
 * and waits for rest, while trace() keeps the finger down so that the unfinished path can be
 * inspected. Results are read back as letters by row() and column(); purple marks a refill unless
 * a test enables other colours. Code that hits pieces directly has to call resolve_booster_hit()
 * before settling, as no finger released a path.
 */
#include <gmock/gmock.h>

#include <set>

#include "puzzle/board/colors.h"
#include "puzzle/board/dot.h"
#include "puzzle/board/effects.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/flow/move.h"
#include "puzzle_game.h"
#include "runtime/world.h"

namespace puzzle {
namespace {

using runtime::Vec2;
using Dots = PuzzleGame;

// A loop is closed by naming its first cell again, so four dots make a path of five entries.
const Cells kTopLeftSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

TEST_F(Dots, APathIsCollectedAndTheColumnsFallPastHolesAndRefill) {
  Level red_goal = level_from({"g b y", "# y y", "r r b", "b r g"});
  red_goal.conditions.goals[goal_key::red] = 10;
  play(red_goal);
  EXPECT_EQ(centre({0, 0}), Vec2(244, 457));

  move({{0, 2}, {1, 2}, {1, 3}});

  // The red at row 2 is taken, the green drops past the hole at row 1 into its place, and a purple
  // enters at the top.
  EXPECT_EQ(column(0), "p#gb");
  EXPECT_EQ(column(1), "ppby");
  // The cell alone would not show that the fall has finished; the drawn position has to have
  // arrived too.
  EXPECT_EQ(at({1, 3})->position, centre({1, 3}));
  EXPECT_EQ(board().goals.progress(goal_key::red), 3);
  EXPECT_EQ(board().goals.remain_turns(), 49);
}

TEST_F(Dots, OnlySideNeighboursOfOneColourLinkAndASingleDotIsNoMove) {
  // Red touches red by a corner only. The greens in column 0 are the possible move that keeps the
  // board from being shuffled.
  play({"r b", "g r", "g y"});
  move({{0, 0}, {1, 1}});
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(column(0), "rgg");
  EXPECT_EQ(board().goals.current_turn(), 0);
}

TEST_F(Dots, SteppingBackAsksForANearerFingerThanJoiningAndUndoingALoopForANearerOneStill) {
  play({"r r", "r r"});
  trace(kTopLeftSquare);
  ASSERT_TRUE(board().path.is_square_action);

  // Returns the path length after moving the finger that many pixels below a cell's centre. The
  // calls build on one another, so their order matters.
  const auto hover = [&](CellPos cell, int off_centre) {
    game->move(centre(cell) + Vec2{0, off_centre});
    return board().path.size();
  };
  // The reach is 15 pixels for undoing a closed loop, 28 for stepping back along an open path and
  // 41 for joining a dot; one pixel more leaves the path as it was.
  EXPECT_EQ(hover({0, 1}, 16), 5);
  EXPECT_EQ(hover({0, 1}, 15), 4);
  EXPECT_FALSE(board().path.is_square_action);
  EXPECT_EQ(hover({1, 1}, 29), 4);
  EXPECT_EQ(hover({1, 1}, 28), 3);
  EXPECT_EQ(hover({0, 1}, 42), 3);
  EXPECT_EQ(hover({0, 1}, 41), 4);
}

TEST_F(Dots, AFingerKeptDownThroughACascadeStartsNothing) {
  play({"r r", "g g"});
  trace({{0, 0}, {1, 0}});
  game->release();
  // Pressed while the reds are still being replaced and held until rest. The two greens would link
  // if this press counted.
  game->press(centre({0, 1}));
  settle();
  game->move(centre({1, 1}));
  EXPECT_EQ(board().path.size(), 0);
}

TEST_F(Dots, ALoopRingsAndTakesEveryDotOfItsColourAndKeepsThatFromTheRefill) {
  Level two_colours = level_from({"r r g r", "r r b r", "y y r b"});
  // With red allowed in the refill, its absence below shows that the loop itself kept it out.
  two_colours.conditions.is_color_enabled[dots_color::red] = true;
  play(two_colours);

  trace(kTopLeftSquare);
  // Four reds form the loop and three lie elsewhere, and all seven are ringed before the finger is
  // lifted.
  EXPECT_EQ(runtime::count<o_effect_select_dot>(), 7);
  game->release();
  settle();

  EXPECT_EQ(row(0) + row(1) + row(2),
            "pppp"
            "ppgp"
            "yybb");
  EXPECT_EQ(runtime::count<o_effect_select_dot>(), 0);
  EXPECT_FALSE(board().do_no_generate_color);
}

TEST_F(Dots, AnOpenPathThatTheTutorialRefusesIsNoMove) {
  play({"r r", "r r"});
  trace({{0, 0}, {1, 0}});
  // Set once the pair is already linked, so the refusal happens on release. Resolving a booster
  // hit afterwards would expose a turn cost left pending by the refused path.
  board().tutorial.is_loop_required = true;
  game->release();
  level().gameflow.resolve_booster_hit();
  settle();

  EXPECT_EQ(row(0), "rr");
  EXPECT_EQ(board().goals.current_turn(), 0) << "nor does it make the next booster cost a turn";
}

TEST_F(Dots, TheColumnScanFindsTheSameEnclosedCellsWhereverTheLoopBegins) {
  // clang-format off
  const struct {
    Cells loop, enclosed;
  } cases[] = {
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}},
      {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, {{1, 1}}},
      {{{2, 0}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}, {{2, 2}}},
  };
  // clang-format on
  play({"r r r r", "r r r r", "r r r r", "r r r r"});
  // Copies the case, since the loop is rotated and reversed in place.
  for (auto [loop, expected] : cases) {
    // Covers every starting cell in both directions: a loop of 8 gives 16 rounds, the first 8 in
    // the order written and the rest reversed.
    for (std::size_t turn = 0; turn < 2 * loop.size(); ++turn) {
      std::rotate(loop.begin(), loop.begin() + 1, loop.end());
      if (turn == loop.size()) std::reverse(loop.begin(), loop.end());
      board().path.clear();
      for (const CellPos cell : loop) board().path.pieces.push_back(at(cell));
      // The scan expects a closed path, so the first piece is entered a second time.
      board().path.pieces.push_back(at(loop.front()));

      Cells enclosed;
      for (const Piece* piece : dots_square_get_internal_dots(board())) enclosed.push_back(piece->cell);
      EXPECT_EQ(enclosed, expected);
    }
  }
}

// The scan reads columns, not the drawn shape: a tall loop that is not convex takes a cell outside it, and the
// path's tail is no part of the loop, so a tail piece can itself be enclosed.
TEST_F(Dots, TheColumnScanReadsTheLoopAloneAndColumnByColumn) {
  // Fills the path directly, without the finger's linking rules. In the first board (1, 1) is
  // truly surrounded, whereas (2, 3) is open to the right through (3, 3) and counts merely because
  // loop cells lie above and below it in column 2.
  const auto enclosed_by = [](const Cells& path) {
    board().path.clear();
    for (const CellPos cell : path) board().path.pieces.push_back(at(cell));
    Cells enclosed;
    for (const Piece* piece : dots_square_get_internal_dots(board())) enclosed.push_back(piece->cell);
    return enclosed;
  };

  // clang-format off
  play({"r r r g b",
        "r g r b g",
        "r r r g b",
        "r r g b g",
        "r r r r r",
        "r r r r r"});
  // clang-format on
  EXPECT_EQ(enclosed_by({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4},
                         {4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}),
            (Cells{{1, 1}, {2, 3}}));

  play({"r r r", "r r r", "r r r"});
  // The loop runs from (1, 0) back to (1, 0); the leading (1, 1) is the tail and sits in the
  // middle of the ring.
  EXPECT_EQ(enclosed_by({{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}),
            (Cells{{1, 1}}));
}

TEST_F(Dots, BlastsInOneFrameAddUpWhileHitsReplaceEachOther) {
  play({"r g b b"});
  Piece& blasted = *at({0, 0});
  Piece& struck = *at({1, 0});
  // Two blasts take both hp in one frame. The hits of 2 and 1 would together also destroy the
  // other dot, but the second replaces the first and 2 - 1 leaves 1.
  blasted.hp = struck.hp = 2;
  blasted.bomb_blasts = 2;
  struck.hit(2);
  struck.hit(1);
  game->wait();

  EXPECT_TRUE(blasted.hp == 0 && blasted.is_full_destroy && blasted.is_blowing_up);
  EXPECT_EQ(struck.hp, 1);
}

TEST_F(Dots, TheColourHitSendsItsVictimsOutOfTheViewAndCostsNoTurn) {
  play({"r g r", "b b g"});
  // The victim is followed as an object because it leaves its cell and flies off the screen.
  const runtime::Ref<Piece> victim = at({2, 0});
  dots_dot_destroy_by_color_hit(board(), dots_color::red, centre({0, 0}));
  level().gameflow.resolve_booster_hit();
  game->wait(24);
  EXPECT_GT(victim->position.x, 640);

  settle();
  EXPECT_EQ(row(0), "pgp");
  EXPECT_EQ(board().goals.current_turn(), 0);
}

TEST_F(Dots, AChameleonChangesItsColourEveryTurnUnlessThereIsNoOther) {
  Level chameleon = level_from({"~ # r r", "# # g g"});
  play(chameleon);
  move({{2, 0}, {3, 0}});
  // Purple is the one enabled colour here, so the chameleon has nothing else to turn into.
  // Enabling blue below gives it an alternative each turn.
  EXPECT_EQ(row(0), "p#pp");

  chameleon.conditions.is_color_enabled[dots_color::blue] = true;
  play(chameleon);
  const dots_color before = at({0, 0})->color;
  move({{2, 0}, {3, 0}});
  EXPECT_NE(at({0, 0})->color, before);
}

TEST_F(Dots, TheRefillsColoursFollowTheRatiosAndTheBags) {
  using enum dots_color;
  // The ratios stand in the order threshold, reduced link, link, reduced square, square, followed
  // by the bags for red, green, blue, yellow and purple.
  const struct {
    ratio_column ratios;
    std::optional<dots_color> forbidden;
    std::set<dots_color> expected;
  } cases[] = {
      {{0, 0, 1, 0, 1, {{1, 1, 1, 1, 1}}}, {}, {red}},          {{0, 0, 1, 0, 0, {{1, 1, 1, 1, 1}}}, {}, {red, green}},
      {{0, 0, 0, 0, 1, {{1, 1, 1, 1, 1}}}, {}, {blue, yellow}}, {{0, 0, 0, 0, 1, {{1, 1, 0, 0, 1}}}, {}, {red, green}},
      {{0, 1, 0, 1, 0, {{1, 1, 1, 1, 1}}}, red, {green}},       {{0, 0, 0, 0, 0, {{0, 0, 1, 0, 1}}}, blue, {blue}},
      {{0, 0, 0, 0, 0, {{0, 0, 0, 0, 1}}}, {}, {blue, yellow}},
  };
  for (const auto& [ratios, forbidden, expected] : cases) {
    Level steered = level_from({"b b b", "r # g", "r r y"});
    // Purple is disabled, so its bag counts for nothing. That leaves blue alone in the sixth case,
    // where it is drawn although forbidden, and no usable bag in the last, where the ratios still
    // rule out red and green.
    steered.conditions.is_color_enabled = {{true, true, true, true, false}};
    steered.conditions.ratios = {ratios};
    play(steered);
    board().do_no_generate_color = forbidden;

    std::set<dots_color> drawn;
    // The cell has red on its left and below, green on its right, and a red would complete a
    // square. Fifty draws make it all but impossible to miss one of two equally filled bags.
    for (int i = 0; i < 50; ++i) drawn.insert(dots_dot_generate_color(board(), {1, 1}));
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(Dots, PilesWaitForTheFirstMoveAndNeverExceedTheirSize) {
  Level with_pile = level_from({". . . .", "r r r r", "g g g g", "b b # #"});
  // At 200 percent the pile would give more than is permitted, so the free places and the size are
  // what limit it: two places first, then four places but room for one more chameleon.
  with_pile.conditions.piles[pile_key::chameleon] = {.is_enabled = true, .size = 3, .percent = 200};
  const auto chameleons = [] {
    return board().all<o_dots_dot>().count_if([](const o_dots_dot& dot) { return dot.is_rnd_per_turn(); });
  };
  play(with_pile);
  EXPECT_EQ(row(0), "pppp");
  EXPECT_EQ(chameleons(), 0);

  move({{0, 1}, {1, 1}});
  EXPECT_EQ(chameleons(), 2) << "there were only two places";
  move({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
  EXPECT_EQ(chameleons(), 3);
}

TEST_F(Dots, AvailableSquaresAreListedInLoopOrder) {
  play({"r r g", "r r g"});
  const auto squares = dots_get_list_of_available_square(board());
  // Five neighbouring pairs, four in the red square and one green, each listed in both directions.
  EXPECT_EQ(dots_get_list_of_available_turns(board()).size(), 10);
  // The single red square, from each of its four corners and in both directions.
  EXPECT_EQ(squares.size(), 8);
  EXPECT_THAT(squares, testing::Contains(available_square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}));
}

TEST_F(Dots, ABoardWithoutAMoveIsShuffledAndRecolouredOnlyWhenThatCannotHelp) {
  // Reordering can bring the reds together, so the colours must survive. Three different colours
  // cannot be helped that way and become purple, the enabled colour.
  play({"r g r"});
  EXPECT_THAT(row(0), testing::AnyOf("rrg", "grr"));
  EXPECT_EQ(at({1, 0})->position, centre({1, 0}));

  play({"r g b"});
  EXPECT_EQ(row(0), "ppp");
}

}  // namespace
}  // namespace puzzle
