/*
 * Checks what matches do to the pieces that stand in their way: which ones lose hit points, which
 * give way, how they fall and what they score or sound like. A test draws a board, plays one or
 * more paths and reads letters, hit points or goal progress once the board is at rest. Refilled
 * dots are purple, so a 'p' in an expected row or column usually marks a cell that was emptied.
 * The sound test lets go without settling, because it has to listen while things happen.
 */
#include "core/sounds.h"
#include "puzzle/board/falling_piece.h"
#include "puzzle/pieces/blocks.h"
#include "puzzle/pieces/link.h"
#include "puzzle_game.h"

// The boards are pictures, a row to a line.
// clang-format off
namespace puzzle {
namespace {

using Obstacles = PuzzleGame;

const Cells kTopPair{{0, 0}, {1, 0}};
// The first cell is repeated at the end, which closes the path into a loop.
const Cells kTopSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// Each piece stands at (1,1), inside the corner of a path through (0,1), (0,0) and (1,0). It thus
// touches two matched dots but takes one hit: "stone:2" is left with 1. A lock takes the hit for
// what is on it, and armor ignores the match.
TEST_F(Obstacles, WhatAMatchNextToThemDoes) {
  const std::pair<std::string, int> hp_left[] = {
      {"stone:2", 1},     {"stone", 0}, {"stone+lock", 1}, {"block:r:2", 1}, {"block:r", 0}, {"block:b", 1},
      {"block:any:2", 1}, {"turns", 0}, {"armor", 1},      {"box:2=g", 1},   {"bug:9", 0},   {"pacman:r:5+lock", 5}};
  for (const auto& [piece, hp] : hp_left) {
    SCOPED_TRACE(piece);
    const std::string lower_row = "r " + piece + " y";
    play({"r r y", lower_row});
    const runtime::Ref<Piece> obstacle = at({1, 1});
    move({{0, 1}, {0, 0}, {1, 0}});
    // The reference turns null when its piece is gone, which counts as no hit points left.
    EXPECT_EQ(obstacle ? obstacle->hp : 0, hp);
    // Holds in either case: the piece has survived, or the refill has filled its cell.
    EXPECT_NE(at({1, 1}), nullptr);
  }
}

TEST_F(Obstacles, EachIsHeardWhenItActs) {
  using enum core::Sfx;
  const std::pair<std::string, core::Sfx> sounds[] = {{"r stone", stone_destroy},
                                                      {"r block:r:2", block_hit},
                                                      {"r block:r", block_destroy},
                                                      {"r box:2=g", grav_block_hit},
                                                      {"r box=g", grav_block_destroy},
                                                      {"r bomb", bomb_explosion},
                                                      {"r charge:r", charge_bomb_explosion},
                                                      {"r+chain g", chain_destroy},
                                                      {"key:r g+lock", lock_open},
                                                      {"r g+gate", gate_action},
                                                      {"pacman:r g", pacman_death},
                                                      {"r pacman:b", pacman_move},
                                                      {"r bug:1+lock", bug_explosion},
                                                      {"r bug:1+lock", bug_stone},
                                                      {"r link", link_sync},
                                                      {"r spawner", virus_appear},
                                                      {"r g+powder", powder_armor}};
  for (const auto& [pieces, entry] : sounds) {
    SCOPED_TRACE(pieces);
    // A new world for each case keeps the sounds of the last one out.
    boot();
    const std::string lower_row = pieces + " y";
    play({"r b y", lower_row});
    const auto is_heard = [sound = core::sound_arr_get_index(entry)] { return runtime::audio_is_playing(sound); };
    // The sound must be silent before the match, or one that is already playing would pass for the
    // answer.
    ASSERT_TRUE(game->wait_until([&] { return !is_heard(); }));
    trace({{0, 0}, {0, 1}});
    game->release();
    EXPECT_TRUE(game->wait_until(is_heard, 300));
  }
}

TEST_F(Obstacles, StonesFallAndScoreAndTurnBlocksGiveTurns) {
  play({"stone:2 stone   y",
        "r       r       y",
        "b       turns:5 b"}, goal_key::stone);
  move({{0, 1}, {1, 1}});
  EXPECT_EQ(column(0), "p*b");
  EXPECT_EQ(column(1), "ppp");
  EXPECT_EQ(progress(goal_key::stone), 1);
  // The level starts with 50 turns, the match spends one and the broken block gives 5, so 54
  // remain.
  EXPECT_EQ(board().goals.remain_turns(), 50 + 5 - 1);
}

// The loop lies in the two left columns. The block at (3,0) is not next to it, but breaks because
// the red dot below it goes with the loop's colour. The box with the red key opens from afar as
// well, while the one with a blue dot stays.
TEST_F(Obstacles, ALoopReachesBlocksBesideItsColourAndBoxesThatHoldIt) {
  play({"r r b block:r b box=key:r y",
        "r r g r       g box=b     y"});
  move(kTopSquare);
  EXPECT_EQ(count_of(dots_type::color_block), 0);
  EXPECT_EQ(column(5), "r*") << "the key is freed, and turns into a dot for want of a lock";
}

// On twin:r:b the lower left half is red and the upper right half blue. Blue from the left and red
// from the right both fail, as the side does not fit the colour; red from below breaks the lower
// left half. On the second board red comes from the left and blue from above, so both halves break
// and the block goes.
TEST_F(Obstacles, ATwinBlockLosesEachHalfToItsOwnColourAndSide) {
  play({"b g        r y",
        "b twin:r:b r y",
        "g r        r b"});
  const auto& twin = static_cast<o_dots_twin_block&>(*at({1, 1}));
  move({{0, 0}, {0, 1}});
  move({{2, 0}, {2, 1}});
  EXPECT_FALSE(twin.lower_left.is_broken || twin.upper_right.is_broken);
  move({{1, 2}, {2, 2}});
  EXPECT_TRUE(twin.lower_left.is_broken);
  EXPECT_FALSE(twin.upper_right.is_broken);

  play({"r b        b y",
        "r twin:r:b g y"});
  move({{0, 0}, {0, 1}});
  move({{1, 0}, {2, 0}});
  EXPECT_EQ(column(1), "pp");
}

TEST_F(Obstacles, ABoxCarriesItsPieceDownAndSetsItFreeThere) {
  play({"box:2=g g y",
        "r       b y",
        "r       b g"});
  // The boxed dot has the right colour but can't join a path, so the path keeps its one cell.
  trace({{1, 0}, {0, 0}});
  EXPECT_EQ(board().path.size(), 1);
  game->release();

  // The match below takes one of the box's two hit points and lets it fall two rows. The held
  // dot's cell and position must follow, since the next match breaks the box and leaves the same
  // dot standing there.
  move({{0, 1}, {0, 2}});
  const FallingPiece* dot = static_cast<FallingPiece*>(at({0, 2}))->held();
  EXPECT_EQ(dot->cell, (CellPos{0, 2}));
  EXPECT_LT(distance(dot->position, centre({0, 2})), 1.5);
  move({{1, 1}, {1, 2}});
  EXPECT_EQ(at({0, 2}), dot);
  EXPECT_TRUE(dot->is_active());
}

// All three stars end up in the bottom row, but just the one in column 0 counts. It leaves the
// board, hence the 'p' there; the others remain as '*'.
TEST_F(Obstacles, AGoalDotCountsAtTheFootOfItsColumnButNotOnAPortalOrInABox) {
  play({"star star   b          y",
        "r    r+in:1 box:2=star y"}, goal_key::goal_dot);
  move({{0, 1}, {1, 1}});
  EXPECT_EQ(progress(goal_key::goal_dot), 1);
  EXPECT_EQ(row(1), "p**y");
}

TEST_F(Obstacles, AChainTakesTheHitsOfItsDotALayerAtATime) {
  play({"p p+chain:2 y",
        "b g         y"});
  const Piece* chained = at({1, 0});
  // A path that starts on the chained dot spends no turn. The following ones end on it, and each
  // takes a layer off the chain while the dot itself stays.
  move({{1, 0}, {0, 0}});
  EXPECT_EQ(board().goals.current_turn(), 0);

  move(kTopPair);
  EXPECT_EQ(chained->place().chain->hp, 1);
  move(kTopPair);
  EXPECT_EQ(at({1, 0}), chained);
  EXPECT_EQ(chained->place().chain, nullptr);
  EXPECT_TRUE(board().tutorial.is_chain_was_destroy);
}

// The ice at (0,0) has two layers and needs both matches, as one dot dies on it each time. The ice
// below it is not touched.
TEST_F(Obstacles, IceCracksOnceForEveryDotThatDiesOnIt) {
  play({"p+ice:2 p y",
        "b+ice   g y"}, goal_key::iceblock);
  move(kTopPair);
  EXPECT_EQ(progress(goal_key::iceblock), 0);
  move(kTopPair);
  EXPECT_EQ(progress(goal_key::iceblock), 1);
  EXPECT_EQ(count_of(dots_type::iceblock), 1);
}

TEST_F(Obstacles, PowderShieldsRestingDotsAndDeadPixelsRecolourThem) {
  play({"p p b+powder g+pixel y",
        "g r b        r       y"});
  move(kTopPair);
  EXPECT_EQ(at({2, 0})->hp, 2);
  EXPECT_EQ(at({3, 0})->color, dots_color::purple);

  const runtime::Ref<Piece> shielded = at({2, 0});
  // The powder gave the blue dot a second hit point. The match costs it that one, so it outlives
  // its partner and drops into the free cell.
  move({{2, 0}, {2, 1}});
  EXPECT_EQ(at({2, 1}), shielded.get());
  EXPECT_EQ(shielded->hp, 1);
}

TEST_F(Obstacles, APortalCarriesPiecesToItsExit) {
  play({"stone  armor   y",
        "g+in:1 r+out:1 y",
        "armor  r       b"});
  // Clearing column 1 lets the green dot pass from the entrance at (0,1) to the exit at (1,1) and
  // fall on to (1,2). The piece that ends on the exit must be at full scale again.
  move({{1, 1}, {1, 2}});
  EXPECT_EQ(column(1), "**g");
  EXPECT_EQ(at({1, 1})->scale_x, 1);
}

// The first link is hit on turn 1. With two turns between, the second is hit on turn 4 and both
// go; with three it is hit on turn 5, too late, and both stay.
TEST_F(Obstacles, LinksGoTogetherWhenAllWereHitWithinFourTurns) {
  for (const int turns_between : {2, 3}) {
    play({"p link link p b p",
          "p g    b    p g p"}, goal_key::link);
    move({{0, 0}, {0, 1}});
    EXPECT_EQ(static_cast<o_dots_link*>(at({1, 0}))->progress(), 3);
    for (int i = 0; i < turns_between; ++i) move({{5, 0}, {5, 1}});
    move({{3, 0}, {3, 1}});

    const bool is_in_time = turns_between == 2;
    EXPECT_EQ(progress(goal_key::link), is_in_time ? 1 : 0);
    EXPECT_EQ(row(0), is_in_time ? "ppppbp" : "p**pbp");
  }
}

}  // namespace
}  // namespace puzzle
