/*
 * Lets pieces that act by themselves take their turns and checks whom they pick, what they leave
 * behind and what does not count as a score. Most boards keep a purple pair in the left column:
 * matching it passes a turn, and the purple refill restores it for the next one. Armor, chains and
 * locks wall off neighbours, so that the choice left to a piece is small enough to predict. The
 * expected rows then show where it went.
 */
#include <set>

#include "puzzle/board/dot.h"
#include "puzzle/pieces/bin.h"
#include "puzzle_game.h"
#include "runtime/world.h"

// The pieces that act on others: pacmans, fires, bugs, flasks and bins.
// The boards are pictures, a row to a line.
// clang-format off
namespace puzzle {
namespace {

const Cells kLeftPair{{0, 0}, {0, 1}};

using Pacman = PuzzleGame;

TEST_F(Pacman, ShowsAndTakesAsMuchDamageAsThePathIsLong) {
  play({"r pacman:r:17 r y",
        "b g           b y"}, goal_key::pacman);
  // Joins the texts drawn within a dot's radius of the cell (1,0), where the pacman stands.
  const auto eyes = [this] {
    std::string glyphs;
    for (const auto& drawn : game->texts()) {
      if (distance(drawn.box.centre(), centre({1, 0})) < kDotsRadius) glyphs += drawn.text;
    }
    return glyphs;
  };
  EXPECT_EQ(eyes(), "17");
  // With the finger still down, the number already shows what the hit will leave: 17 less a path
  // of three cells is 14.
  trace({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(eyes(), "14");
  game->release();
  settle();
  EXPECT_EQ(at({1, 0})->hp, 14) << "having been hit, it neither moves nor grows";

  // A path of three uses up all 3 hit points, so the pacman dies and scores.
  play({"pacman:r:3 r r y",
        "b          g b y"}, goal_key::pacman);
  move({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(row(0), "pppy");
  EXPECT_EQ(progress(goal_key::pacman_red), 1);
}

TEST_F(Pacman, ALoopHitsAllOfItsColourAndThoseThatItEncloses) {
  play({"r r          r b pacman:r:20 y",
        "r pacman:b:5 r g b           y",
        "r r          r b g           b"});
  // The ring has eight different cells; the ninth entry closes it. The red pacman outside loses 8
  // of its 20. The blue one inside takes a single hit, 5 to 4, and falls one row into the cleared
  // ring.
  move({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}});
  EXPECT_EQ(at({4, 0})->hp, 12);
  EXPECT_EQ(at({1, 2})->hp, 4);
}

// A meal moves the pacman one cell to the right, adds one hit point and leaves a red dot behind.
// Ice under the prey goes too. A chained dot is no prey, so the pacman stays where it is with 2,
// and the locked dot below is spared each time.
TEST_F(Pacman, EatsAnExposedNeighbourWithoutScoringAndLeavesADot) {
  for (const std::string prey : {"key:g+ice", "star", "g+chain"}) {
    SCOPED_TRACE(prey);
    const std::string upper_row = "p armor pacman:r:2 " + prey + " y";
    play({upper_row, "p armor b+lock armor y"}, goal_key::goal_dot);
    move(kLeftPair);

    const bool is_eaten = prey != "g+chain";
    EXPECT_EQ(row(0), is_eaten ? "p*r*y" : "p**gy");
    EXPECT_EQ(board().pieces(dots_type::pacman).first()->hp, is_eaten ? 3 : 2);
    EXPECT_EQ(count_of(dots_type::lock), 1);
    EXPECT_EQ(count_of(dots_type::iceblock) + count_of(dots_type::key) + count_of(dots_type::goal_dot), 0);
    EXPECT_EQ(progress(goal_key::goal_dot), 0);
  }
}

using Fire = PuzzleGame;

TEST_F(Fire, TakesExposedDotsFirstAndThenEmptyCells) {
  play({"p armor   g+lock armor",
        "p b+chain fire   g+ice",
        "y armor   .      armor"}, goal_key::green);
  // The dot on ice is the one exposed neighbour, so it burns first while its ice stays. The empty
  // cell below follows on the second turn. After that just the locked and the chained dot are
  // left, and the fires stay at three.
  move(kLeftPair);
  EXPECT_EQ(row(1), "pb**");
  EXPECT_EQ(row(2), "y*.*");
  EXPECT_EQ(progress(goal_key::green), 0);
  EXPECT_EQ(count_of(dots_type::iceblock), 1);
  move(kLeftPair);
  EXPECT_EQ(row(2), "y***");
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::fire), 3);
}

// The left pair touches the fire at (1,0) and puts it out. The other fire therefore skips this
// turn, while black fire grows from one to two. On the second board the black fire that is put out
// leaves a stone.
TEST_F(Fire, PuttingOneOutStopsOnlyItsOwnKindForThatTurn) {
  play({"p fire  b fire g blackfire",
        "p armor g b    b g"});
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::fire), 1);
  EXPECT_EQ(count_of(dots_type::black_fire), 2);
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::fire), 2);

  play({"p blackfire b blackfire",
        "p armor     g b"});
  move(kLeftPair);
  EXPECT_EQ(at({1, 0})->type, dots_type::stone);
  EXPECT_EQ(count_of(dots_type::black_fire), 1);
}

TEST_F(Fire, SpreadsFromTheSourceNearestToTheFirstSpawner) {
  play({"p b fire g b     g spawner",
        "p g b    r armor b g"});
  move(kLeftPair);
  // The spawner is itself the nearest source, so the new fire appears beside it and not beside the
  // fire at (2,0).
  EXPECT_EQ(row(0), "pb*gb**");

  play({"p b fire g b fire blackspawner",
        "p g b    r g b    g"});
  move(kLeftPair);
  // A black spawner also steers ordinary fire: the fire at (5,0) is next to it and spreads to
  // (4,0), ahead of the one at (2,0).
  EXPECT_EQ(row(0), "pb*g***");
  EXPECT_EQ(at({6, 1})->type, dots_type::black_fire);
}

TEST_F(Fire, FromTheRefillSitsOutOneSpread) {
  play({"p b g b",
        "p g b g"});
  board().create_piece({.type = dots_type::fire}, {3, 0}, Arrival::refill);
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::fire), 1);
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::fire), 2);
}

using Bug = PuzzleGame;

TEST_F(Bug, ExplodesEvenUnderAGateAndTurnsFreeDotsIntoStones) {
  play({"p     g+chain bug:2:3+gate bug:0:3 armor",
        "p     b+lock  g+ice        y       y+chain",
        "armor armor   y+chain      y+chain y+chain"}, goal_key::green);
  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::stone), 0);
  // Marks the dot by hand, to show that the bug passes over marked dots.
  static_cast<o_dots_dot*>(at({3, 1}))->flask_effect_appear();

  move(kLeftPair);
  EXPECT_EQ(count_of(dots_type::bug), 1) << "one that starts at 0 never explodes";
  // The gate stays closed after the bug is gone, so the refill can't enter and (2,0) remains
  // empty. The stones are the left pair and the dot on ice; chained, locked and marked dots are
  // spared.
  EXPECT_EQ(row(0), "*g.**");
  EXPECT_EQ(row(1), "*b*yy");
  EXPECT_EQ(at({2, 1})->hp, 2);
  EXPECT_EQ(count_of(dots_type::iceblock), 1);
  EXPECT_EQ(progress(goal_key::green), 0);
  EXPECT_TRUE(board().tutorial.is_director_bugs_explosion);
}

class Flask : public PuzzleGame {
 protected:
  static int marked_dots() {
    return board().all<o_dots_dot>().count_if([](const o_dots_dot& dot) { return dot.is_flask_effect; });
  }
};

// Each match of the left pair hits the flask once. The chained and the locked dot can't be marked,
// which leaves the two yellow ones, and matching those scores 2.
TEST_F(Flask, MarksFreeDotsAtEveryThirdHitAndStartsOverOrGoes) {
  for (const bool goes : {false, true}) {
    play({goes ? "p flask:9:on g+chain y" : "p flask:9 g+chain y", "p armor b+lock y"}, goal_key::flask_dot);
    move(kLeftPair);
    move(kLeftPair);
    EXPECT_EQ(marked_dots(), 0);
    move(kLeftPair);
    EXPECT_EQ(marked_dots(), 2);
    EXPECT_EQ(row(0), goes ? "ppgy" : "p*gy");
    move({{3, 0}, {3, 1}});
    EXPECT_EQ(progress(goal_key::flask_dot), 2);
  }
}

TEST_F(Flask, FilledByBlastsStartsOverEmpty) {
  play({"r    r       r    b y",
        "bomb armor   bomb g y",
        "b    flask:1 b    b g"});
  // Both bombs lie diagonally above the flask and go off together. Afterwards it is back at 3 with
  // one dot marked, so no part of the blasts runs over into the new filling.
  at({1, 2})->hp = 2;
  move({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(at({1, 2})->hp, 3);
  EXPECT_EQ(marked_dots(), 1);
}

using Bin = PuzzleGame;

TEST_F(Bin, BinsShareTheLettersAndThrowThemUntilEmpty) {
  Level level = level_from({"p bin:3 b bin:3 bin:3",
                            "p g     b g     b"});
  level.conditions.goals[goal_key::bin_letter] = 13;
  play(level);
  std::multiset<int> shares;
  for (const o_dots_bin& bin : board().all<o_dots_bin>()) shares.insert(bin.letters_left());
  EXPECT_EQ(shares, (std::multiset{4, 4, 5}));

  // This bin may have drawn 4 or 5 letters. The first hit throws 3 and the second what is left, so
  // progress ends at its share and the empty bin goes.
  const int letters = static_cast<o_dots_bin*>(at({1, 0}))->letters_left();
  move(kLeftPair);
  EXPECT_EQ(progress(goal_key::bin_letter), 3);
  move(kLeftPair);
  EXPECT_EQ(progress(goal_key::bin_letter), letters);
  EXPECT_EQ(row(0), "ppb**");
  EXPECT_TRUE(game->wait_until([&] { return runtime::count<o_dots_bin_letter>() == 13 - letters; }));
}

}  // namespace
}  // namespace puzzle
