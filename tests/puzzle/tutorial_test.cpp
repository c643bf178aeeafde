/*
 * Plays the tutorial through a running game: the tests open levels from small pictures, make moves
 * or use boosters, and watch the hint text, the running lesson and the board. The walk through
 * every hint is data, a table of scripts made of beats. Finished lessons are kept in the tutorial
 * save file, so what a level shows depends on the levels opened before it in the same test, or on
 * a save written first.
 */
#include <set>

#include "core/value_files.h"
#include "localisation/interface_text.h"
#include "puzzle/flow/available_moves.h"
#include "puzzle/tutorial/controller.h"
#include "puzzle_game.h"
#include "runtime/world.h"

namespace puzzle {
namespace {

using core::BoosterType;

// Longer than a timed hint lasts.
constexpr int kLongWait = 320;

// A cell is its column, then its row, counted from the top left: {1, 0} is the second dot of the
// top row.
const Cells kTopPair{{0, 0}, {1, 0}};
const Picture kPairOverSquare{"r r g", "b b g", "b b y"};
const Cells kSquare{{0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}};
const Picture kRing{"r r r", "r b r", "r r r", "g g y"};
const Cells kRingPath{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
const Picture kPacmanLevel{"g g b y b", "b y g b g", "y b r pacman:r:30 r", "r r g b g", "r r b g b"};
const Cells kPacmanRow{{2, 2}, {3, 2}, {4, 2}};

class Tutorial : public PuzzleGame {
 protected:
  static std::string hint(int number) {
    return localisation::language_interface_get_string("%game_tutorial_" + std::to_string(number) + "%");
  }
  static const std::optional<RunningLesson>& running() {
    return runtime::find<o_dots_tutorial_controller>()->running();
  }

  void open(LevelId id, const Picture& rows) { play_as(id, level_from(rows)); }
  // Allows twice the long wait, so that a hint that comes after a timed one is still found once
  // the first has run out.
  bool shows(int number) { return game->wait_text(hint(number), 2 * kLongWait); }
  // Waits for the lesson to end, not for its text to go, since an armed booster can hide the text
  // of a hint that still waits.
  bool falls_silent() {
    return game->wait_until([] { return !running(); }, kLongWait);
  }
};

// A hint by the number of its text, or 0 for none, and the move that it waits for; a timed one has no move.
struct Beat {
  int hint;
  Cells move;
};
struct Script {
  LevelId id;
  Picture rows;
  std::vector<Beat> beats;
};

// The order matters, as all scripts share one save. Level 25 comes twice: the first visit finishes
// hint 10, so the second starts at 11 and goes on to 12.
const Script kScripts[] = {
    {{1, 1}, kPairOverSquare, {{1, kTopPair}, {2, kSquare}, {3}}},
    {{1, 2}, kPairOverSquare, {{0, kTopPair}, {31, kTopPair}}},
    {{2, 1}, kRing, {{4, kRingPath}, {5}}},
    {{3, 1}, kRing, {{32, kTopPair}}},
    {{4, 1}, {"r r+chain g", "b b g"}, {{6, kTopPair}}},
    {{5, 1}, kPairOverSquare, {{0, kTopPair}, {0, kTopPair}, {33}}},
    {{10, 1}, {"r r ~", "b b g"}, {{7, kTopPair}}},
    {{17, 1}, {"r r g", "b b charge:r:9"}, {{8, kTopPair}, {9}}},
    {{25, 1}, kPacmanLevel, {{10, kPacmanRow}, {11}, {0, {{0, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 3}}}, {13}, {14}}},
    {{25, 1}, kPacmanLevel, {{11}, {12}}},
    {{31, 1},
     {"r r", "flask:9 b", "g g"},
     {{15, kTopPair}, {16}, {0, kTopPair}, {0, kTopPair}, {17, {{0, 2}, {1, 2}}}, {34}}},
    {{37, 1}, {"r r g", "fire b b"}, {{18, kTopPair}, {19}}},
    {{40, 1}, {"r r g y y", "spawner b b g g"}, {{20, kTopPair}, {21}}},
    {{43, 1}, {"r r star", "b b g"}, {{22, kTopPair}}},
    {{49, 1}, {"r r g g", "b b y y", "y g b bug:2:1"}, {{23, kTopPair}, {24}, {0, kTopPair}, {25}}},
    {{52, 1}, {"r r g", "bomb:3 b b"}, {{26, kTopPair}, {27}}},
    {{55, 1}, {"r r g", "link link g"}, {{28, kTopPair}, {29}}},
    {{61, 1}, {"r r g", "b+gate:1 y y"}, {{30, kTopPair}}},
    {{67, 1}, {"key:r r g", "b+lock y y"}, {{35, kTopPair}}},
};

TEST_F(Tutorial, LeadsAPlayerThroughEveryHint) {
  std::set<int> seen;
  for (const Script& script : kScripts) {
    open(script.id, script.rows);
    for (const Beat& beat : script.beats) {
      SCOPED_TRACE("level " + script.id.to_string() + ", hint " + std::to_string(beat.hint));
      if (beat.hint == 0) {
        ASSERT_TRUE(falls_silent());
      } else {
        ASSERT_TRUE(shows(beat.hint));
        seen.insert(beat.hint);
        // By now a timed hint has run out, while one that waits for a move must still be up: {1,
        // kTopPair} expects its text and {3} expects it gone.
        game->wait(kLongWait);
        EXPECT_EQ(game->has_text(hint(beat.hint)), !beat.move.empty());
      }
      if (!beat.move.empty()) move(beat.move);
    }
    EXPECT_TRUE(falls_silent()) << script.id.to_string();
  }
  // The set drops repeats such as hint 11, so a lesson added without a script to show it fails
  // here.
  EXPECT_EQ(seen.size(), kLessons.size());
}

TEST_F(Tutorial, RemembersOnlyWhatWasFinishedAndKeepsTheFilesOtherKeys) {
  write_save("tutorial", R"({"step": 3, "tutorial": "damaged"})");
  open({17, 1}, kPairOverSquare);
  ASSERT_TRUE(shows(8));
  open({17, 1}, kPairOverSquare);
  EXPECT_TRUE(shows(8));

  open({3, 1}, kRing);
  move(kTopPair);
  level().destroy();
  boot();
  open({3, 1}, kRing);
  EXPECT_FALSE(running());
  // Keys in the file are one less than the hint numbers: 31 is hint 32, the one that this level
  // shows.
  EXPECT_TRUE(core::file_get_nested_value(core::kTutorialFile, {"tutorial", "31"}, false));
  EXPECT_EQ(core::file_get_value(core::kTutorialFile, "step", 0), 3);
}

TEST_F(Tutorial, RemindsOfThePacmanUntilTheThirdTime) {
  // Hints 10 to 12 are marked as finished, yet 11 and 12 still come while the count stands at 2.
  // This visit is the third, and the next is silent.
  write_save("tutorial", R"({"tutorial": {"9": true, "10": true, "11": true}, "pacman_continue_show_count": 2})");
  open({25, 1}, kPacmanLevel);
  EXPECT_TRUE(shows(11));
  EXPECT_TRUE(shows(12));
  open({25, 1}, kPacmanLevel);
  EXPECT_FALSE(running());
}

TEST_F(Tutorial, AFollowUpThatThePlayerHasHadDoesNotBlockLaterHints) {
  write_save("tutorial", R"({"tutorial": {"23": true}})");
  open({49, 1}, {"r r g g", "b b y y", "y g b bug:1:1"});
  move(kTopPair);
  EXPECT_TRUE(shows(25));
}

TEST_F(Tutorial, RefusesOpenPathsOnlyWhileALoopCanBeClosed) {
  give(BoosterType::shot);
  open({2, 1}, kRing);
  move(kTopPair);
  EXPECT_EQ(row(0), "rrr");
  EXPECT_EQ(board().goals.current_turn(), 0);

  press_badge(BoosterType::shot);
  // Takes a corner out of the ring, so that no loop is left to close and the pair refused above is
  // accepted.
  game->tap(centre({2, 0}));
  settle();
  move(kTopPair);
  EXPECT_EQ(board().goals.current_turn(), 1);
  EXPECT_TRUE(falls_silent());
}

TEST_F(Tutorial, TheLoopThatIsFoundCanBeDrawnEvenFromOutsideAChainedRing) {
  // The four reds of the ring are all chained, and the only free one, {1, 0}, lies outside it. The
  // path found has to be one that a player can draw, so it goes to move unchanged.
  open({2, 1}, {"g r r+chain r+chain", "g b r+chain r+chain"});
  const Cells loop = dots_find_loop(board());
  ASSERT_FALSE(loop.empty());
  move(loop);
  EXPECT_EQ(board().goals.current_turn(), 1);
}

TEST_F(Tutorial, TheSquareDemoMovesOnWhenItsSquareIsBrokenUp) {
  give(BoosterType::color_hit);
  open({1, 1}, {"r r y y", "b b g g", "b b g g"});
  move(kTopPair);
  ASSERT_TRUE(shows(2));
  press_badge(BoosterType::color_hit);
  // Hits whichever square the demo shows, the blue or the green; the demo must then show one that
  // is still whole.
  game->tap(centre(running()->demo()->cells().front()));
  settle();
  EXPECT_TRUE(running()->demo()->is_square_on(board()));
  EXPECT_TRUE(board().tutorial.is_loop_required);
}

TEST_F(Tutorial, TheDemoGivesWayToTheFingerAndThePacmansIsGoneAfterAnyMove) {
  open({25, 1}, kPacmanLevel);
  game->wait(60);
  EXPECT_EQ(running()->demo()->alpha(), 1);
  trace({{0, 0}});
  game->wait(20);
  EXPECT_EQ(running()->demo()->alpha(), 0);
  game->release();
  game->wait(20);
  EXPECT_EQ(running()->demo()->alpha(), 1);

  move(kTopPair);
  game->wait(60);
  // Hint 10 still waits for the row through the pacman, but after a different move its demo does
  // not come back.
  EXPECT_EQ(running()->demo()->alpha(), 0);
  EXPECT_TRUE(game->has_text(hint(10)));
}

TEST_F(Tutorial, AnArmedBoosterHidesAWaitingHintAndEndsATimedOne) {
  give(BoosterType::shot);
  open({37, 1}, kPairOverSquare);
  // Arms the booster and puts it away again. Hint 18 waits for a move, so its text returns; hint
  // 19 is timed, so its lesson is over.
  const auto arm_and_put_away = [&](int number) {
    ASSERT_TRUE(shows(number));
    press_badge(BoosterType::shot);
    game->wait(20);
    EXPECT_FALSE(game->has_text(hint(number)));
    press_badge(BoosterType::shot);
    game->wait(20);
  };
  arm_and_put_away(18);
  EXPECT_TRUE(game->has_text(hint(18)));
  move(kTopPair);
  arm_and_put_away(19);
  EXPECT_FALSE(running());
}

}  // namespace
}  // namespace puzzle
