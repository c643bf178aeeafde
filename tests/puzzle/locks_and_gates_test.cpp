/*
 * Plays small boards on which keys, locks and gates meet, and checks who opens what and what
 * becomes of the rest. Each test loads a picture, makes matches by touch and compares the settled
 * board with the expected letters.
 */
#include "puzzle/board/falling_piece.h"
#include "puzzle_game.h"

// The boards are pictures, a row to a line.
// clang-format off
namespace puzzle {
namespace {

using LocksAndGates = PuzzleGame;

TEST_F(LocksAndGates, EveryKeyOpensAnotherLockAndTheRestTurnIntoDots) {
  play({"key:r key:r b+lock .+lock key:g box=key:b y",
        "b     g     b      g      b     g         y"}, goal_key::lock);
  EXPECT_EQ(column(3), ".g");
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(progress(goal_key::lock), 2);
  EXPECT_EQ(count_of(dots_type::lock), 0);
  EXPECT_EQ(row(0), "ppbpg*y");
  EXPECT_EQ(count_of(dots_type::key), 0);

  const FallingPiece& boxed = *static_cast<FallingPiece*>(at({5, 0}))->held();
  EXPECT_EQ(boxed.color, dots_color::blue);
  EXPECT_FALSE(boxed.is_active());
}

// The second key is hit two frames after the first match is let go, while that match is still
// being resolved. Both locks must go, so the two keys may not choose the same one.
TEST_F(LocksAndGates, AKeyIsNeverSpentOnALockThatIsAlreadyOpening) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    play({"key:r r b key:g b+lock g+lock y",
          "b     g r b     g      b      y"});
    trace({{0, 0}, {1, 0}});
    game->release();
    game->wait(2);
    at({3, 0})->hit();
    level().gameflow.resolve_booster_hit();
    settle();
    ASSERT_EQ(count_of(dots_type::lock), 0);
  }
}

TEST_F(LocksAndGates, AMatchNextToAClosedGateSwitchesItsGroupOnce) {
  play({"r        r        b b+gate:2:on g+gate:3 y",
        "g+gate:2 .+gate:2 g b           b        y"});
  // The string lists the gates at (0,1), (1,1), (3,0) and (4,0). The match touches two gates of
  // group 2, yet that group switches once: "xxo" becomes "oox", while group 3 stays closed.
  const auto closed_gates = [] {
    std::string gates;
    for (const Piece& gate : board().pieces(dots_type::gate)) gates += gate.place().is_gate_closed ? 'x' : 'o';
    return gates;
  };
  EXPECT_EQ(closed_gates(), "xxox");
  move({{0, 0}, {1, 0}});
  EXPECT_EQ(closed_gates(), "ooxx");
  EXPECT_EQ(column(1), "pp");
  EXPECT_FALSE(at({3, 0})->is_active());

  move({{0, 0}, {1, 0}});
  EXPECT_EQ(closed_gates(), "ooxx") << "open gates take no hit";
}

}  // namespace
}  // namespace puzzle
