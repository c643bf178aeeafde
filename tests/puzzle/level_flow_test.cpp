/*
 * Follows a level from its start through the goals pop-up, play, and the win or loss pop-up to the
 * exit and the final report. Tests answer pop-ups with choose() and then wait for control or for
 * the exit, since both take some frames. Two lists record the outcome: results holds how each play
 * ended, and reports collects what the level end sends out through its port. Lives, coins and
 * saved statistics carry over between the plays of one test, so the order of steps matters.
 */
#include <gmock/gmock.h>

#include "localisation/interface_text.h"
#include "localisation/language.h"
#include "puzzle/level/level_file.h"
#include "puzzle_game.h"
#include "runtime/world.h"
#include "shell/pop_up.h"

namespace puzzle {
namespace {

using runtime::Key;
using testing::ElementsAre;
using testing::HasSubstr;

const Cells kTopPair{{0, 0}, {1, 0}};

class LevelFlow : public PuzzleGame {
 protected:
  LevelFlow() {
    // Hooked up in the constructor, before a test body can start a level. The lambda writes into
    // this fixture's own list.
    ports().report_level_end = [this](const LevelEndReport& report) { reports.push_back(report); };
  }

  // The top pair can be played again and again; from the second time on it is purple.
  static Level pair_level(int turns, goal_key goal, int target) {
    Level level = level_from({"r r", "g g"});
    level.conditions.max_turns = turns;
    // Clears the target that level_from() sets by itself, so the given goal is the only one.
    level.conditions.goals = {};
    level.conditions.goals[goal] = target;
    return level;
  }

  // Looks the key up in the current language and gives the text up to 300 frames to appear.
  bool shows(std::string_view key) { return game->wait_text(localisation::language_interface_get_string(key), 300); }
  void wait_for_control() {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(game->wait_until([] { return level().is_player_control_available(); }));
  }
  void wait_for_exit() {
    ASSERT_TRUE(game->wait_until([] { return !core::is_in_mini_game(); }));
  }

  std::vector<LevelEndReport> reports;
};

TEST_F(LevelFlow, StartingReadsTheVariantOfTheStarsShowsItsGoalsAndTakesALife) {
  const Level third = pair_level(5, goal_key::red, 17);
  // Two stars already earned lead to variant 3, and so do three stars further down, so this one
  // file serves both starts.
  write_data("levels/quendrel_99.3.save", dots_level_save(third.grid, third.conditions, {}));

  ASSERT_TRUE(dots_level_start(99, 2));
  EXPECT_EQ(core::wallet().player_lives, 4);
  EXPECT_TRUE(game->wait_text("Two Coins"));
  EXPECT_TRUE(game->has_text("17"));
  // The board is still empty while the goals are being shown.
  EXPECT_EQ(row(0), "..");

  choose("Back");
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::left));

  core::player_is_endless_lives_change(true, 600);
  localisation::language_set_by_language_code("de");
  ASSERT_TRUE(dots_level_start(99, 3));
  // Still 4 from the first start: with endless lives the second one takes none.
  EXPECT_EQ(core::wallet().player_lives, 4);
  EXPECT_TRUE(game->wait_text("2 Münzen"));

  game->wait(60);
  game->key(Key::backspace);
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::left, level_result::left));
}

TEST_F(LevelFlow, AMissingOrDamagedFileIsReportedAndCostsNoLife) {
  // No stars means variant 1, which has no file; one star means this variant 2, whose text is
  // valid JSON but lacks the height.
  write_data("levels/quendrel_99.2.save", R"({"level_w":3})");
  EXPECT_FALSE(dots_level_start(99, 0));
  EXPECT_FALSE(dots_level_start(99, 1));

  EXPECT_TRUE(game->has_output("levels/quendrel_99.1.save: the file is missing"));
  EXPECT_TRUE(game->has_output("levels/quendrel_99.2.save: \"level_h\""));
  EXPECT_FALSE(core::is_in_mini_game());
  EXPECT_EQ(core::wallet().player_lives, 5);
}

TEST_F(LevelFlow, MeetingTheLastGoalWithTheLastTurnWinsAndLeavesNothingBehind) {
  // Earlier plays of the same variant: the numbers of booster uses, the shot's in second place,
  // and last the coins. The report below has to include them.
  write_save("game_statistic", R"({"99.1":[1,2,3,36]})");
  // One turn and two reds to collect: the move uses up the turns and meets the goal together, and
  // the win must take precedence.
  play_as({99, 1}, pair_level(1, goal_key::red, 2));
  move(kTopPair);
  EXPECT_TRUE(shows("%game_win_pop_up_caption%"));
  choose("OK");
  wait_for_exit();

  EXPECT_THAT(results, ElementsAre(level_result::won));
  EXPECT_FALSE(runtime::exists<BoardObject>());
  EXPECT_FALSE(shell::is_pop_up_showed());
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].level, "99.1");
  EXPECT_EQ(reports[0].shot_uses, 2);
  EXPECT_EQ(reports[0].coins_spent, 36);
  EXPECT_THAT(reports[0].goal_values, ElementsAre(2, 0, 0, 0));
}

TEST_F(LevelFlow, ExtraTurnsCostNineCoinsAndTheReportKeepsTheGoalsOfTheFirstLoss) {
  std::vector<std::string> purchases;
  ports().report_turns_purchase = [&](const std::string& item, int) { purchases.push_back(item); };
  // The wallet starts with 30 coins, so there are 40 to spend; four purchases at 9 make 36 and
  // leave 4.
  core::player_coins_change(10);
  play_as({99, 1}, pair_level(2, goal_key::purple, 500));
  // The target of 500 is out of reach, so the turns keep running out. HasFailure() ends the loop
  // if a step goes wrong, which would otherwise repeat for ever.
  while (purchases.size() < 4 && !HasFailure()) {
    move(kTopPair);
    if (level().ending.is_end_game()) choose("Yes");
    wait_for_control();
  }
  // The item name counts the purchases within one play and stays at the third from then on.
  EXPECT_THAT(purchases, ElementsAre("add_turns_1", "add_turns_2", "add_turns_3", "add_turns_3"));
  EXPECT_EQ(core::wallet().player_coins, 4);
  EXPECT_THAT(read_save("game_statistic"), HasSubstr(R"("99.1":[0,0,0,36])"));

  // Uses up the turns of the fourth purchase: 2 at first and 4 * 5 bought make the 22 in the
  // report.
  for (int turn = 0; turn < kExtraTurns; ++turn) move(kTopPair);
  choose("No");
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::lost));
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].turns_made, 22);
  EXPECT_EQ(reports[0].extra_turns, 20);
  EXPECT_EQ(reports[0].coins_spent, -1);
  // The first move took the reds and the second two purples, and then came the first loss; purples
  // collected in the bought turns are not reported.
  EXPECT_EQ(reports[0].goal_values[0], 2);
}

TEST_F(LevelFlow, WithoutCoinsTheShopOpensAndExactlyOneLossPopUpComesBack) {
  int shops_opened = 0;
  ports().open_coins_shop = [&] { ++shops_opened; };
  // Leaves 8 of the 30 coins, one short of the price.
  core::player_coins_change(-22);
  play_as({99, 1}, pair_level(1, goal_key::blue, 1));
  move(kTopPair);
  choose("Yes");
  EXPECT_EQ(shops_opened, 1);
  EXPECT_EQ(core::wallet().player_coins, 8);

  for (int frame = 0; frame < 200; ++frame) {
    game->wait();
    // Asking for the end check again and again must not stack further pop-ups on the one that has
    // returned.
    if (frame > 100) dots_recheck_end();
  }
  EXPECT_EQ(runtime::count<shell::o_ui_pop_up_window>(), 1);
  choose("No");
  wait_for_exit();
  EXPECT_FALSE(shell::is_pop_up_showed());
}

TEST_F(LevelFlow, LeavingCostsALifeOnlyAfterTheFirstMoveAndAsksFirst) {
  const Level endless = pair_level(50, goal_key::blue, 1);
  play_as({99, 1}, endless);
  // Before the first move the exit button leaves at once, with no question, no report and no lost
  // life.
  game->tap({40, 50});
  wait_for_exit();
  EXPECT_TRUE(reports.empty());

  play_as({99, 1}, endless);
  move(kTopPair);
  game->key(Key::backspace);
  choose("No");
  wait_for_control();
  game->key(Key::backspace);
  choose("Yes");
  wait_for_exit();

  // With endless lives there is nothing to lose, so even after a move the back key leaves without
  // asking and the result is left, not lost.
  core::player_is_endless_lives_change(true, 600);
  play_as({99, 1}, endless);
  move(kTopPair);
  game->key(Key::backspace);
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::left, level_result::lost, level_result::left));
}

TEST_F(LevelFlow, DuringPlayTheBackKeyLeavesTheExitQuestionAndTheLossOfferUntilTheyAreAnswered) {
  // Existing is not enough: a window that is still opening or already closing has another state.
  const auto is_shown = [] {
    const auto* window = runtime::find<shell::o_ui_pop_up_window>();
    return window && window->state() == shell::o_ui_pop_up_window::State::shown;
  };
  const auto back_key_keeps = [&](std::string_view caption) {
    SCOPED_TRACE(caption);
    ASSERT_TRUE(shows(caption));
    // The key is pressed only after the window is fully open, and the 20 frames after it give a
    // wrongly accepted key time to close it.
    ASSERT_TRUE(game->wait_until(is_shown));
    game->key(Key::backspace);
    game->wait(20);
    EXPECT_EQ(runtime::count<shell::o_ui_pop_up_window>(), 1);
    EXPECT_TRUE(is_shown());
  };
  // Two turns: the first allows the exit question, which needs a move, and the second brings the
  // loss offer.
  play_as({99, 1}, pair_level(2, goal_key::blue, 1));
  move(kTopPair);
  game->key(Key::backspace);
  back_key_keeps("%game_exit_pop_up_caption%");
  choose("No");
  wait_for_control();

  move(kTopPair);
  back_key_keeps("%game_loose_pop_up_caption%");
  choose("No");
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::lost));
}

TEST_F(LevelFlow, ABoardOnWhichNoMoveCanBeMadeIsLostUnlessItsGoalsAreMet) {
  // The hole leaves no two neighbouring dots, so neither shuffling nor recolouring can create a
  // move.
  Level isolated = level_from({"r # g"});
  play_as({99, 1}, isolated);
  EXPECT_TRUE(shows("%game_loose_no_available_turns_body%"));
  choose("OK");
  wait_for_exit();

  // With no goals left to meet, the same board counts as won, so the goals take precedence over
  // the missing move.
  isolated.conditions.goals = {};
  play_as({99, 1}, isolated);
  choose("OK");
  wait_for_exit();
  EXPECT_THAT(results, ElementsAre(level_result::lost, level_result::won));
}

TEST_F(LevelFlow, TheWKeyWinsOnlyIfItIsStillHeldAndPlayGoesOnOtherwise) {
  play(pair_level(50, goal_key::blue, 1));
  // The key is looked at twice, when the turn ends and again before the win is declared. Letting
  // go in between returns control to the player.
  game->hold(runtime::letter_key('W'));
  move(kTopPair);
  EXPECT_TRUE(level().ending.is_end_game());
  game->let_go(runtime::letter_key('W'));
  wait_for_control();

  game->hold(runtime::letter_key('W'));
  move(kTopPair);
  EXPECT_TRUE(shows("%game_win_pop_up_caption%"));
}

TEST_F(LevelFlow, ATestPlayReturnsToItsCallerOnceTheLevelIsGone) {
  std::optional<bool> was_level_open;
  // The callback notes whether the level is still open when it is called; the expected false shows
  // that closing comes first.
  dots_test_play(pair_level(50, goal_key::blue, 1), {.on_exit = [&] { was_level_open = core::is_in_mini_game(); }});
  settle();
  move(kTopPair);
  game->key(Key::backspace);

  EXPECT_EQ(was_level_open, false);
  // A test play counts neither as a result nor as a reported level, and the back key leaves it
  // without a question although a move was made.
  EXPECT_TRUE(results.empty() && reports.empty());
}

TEST_F(LevelFlow, TheTurnsCounterBeatsFromFiveTurnsLeft) {
  // The first move leaves 6 turns and the counter at rest, the second leaves 5 and starts the
  // beat.
  play(pair_level(7, goal_key::blue, 1));
  move(kTopPair);
  EXPECT_FALSE(level().turns_counter_pulse.is_enabled());
  move(kTopPair);
  EXPECT_TRUE(game->wait_until([] { return level().turns_counter_pulse.scale() > 1.29; }, 120));

  // Raises 5 to 10 turns, so 9 remain after the next move; the beat must stop and the scale return
  // to 1 instead of freezing at some larger size.
  board().goals.add_turns(5);
  move(kTopPair);
  EXPECT_FALSE(level().turns_counter_pulse.is_enabled());
  EXPECT_EQ(level().turns_counter_pulse.scale(), 1);
}

TEST_F(LevelFlow, BoosterUsesAddUpOverThePlaysOfOneVariant) {
  // Each use goes through a new object, so the second can add to the first only by way of the
  // save. The two values, 5 and 8 coins, make the 13.
  LevelStatistic({3, 2}).count_booster_use(core::BoosterType::shot);
  LevelStatistic({3, 2}).count_booster_use(core::BoosterType::color_hit);
  EXPECT_THAT(read_save("game_statistic"), HasSubstr(R"("3.2":[0,1,1,13])"));
  // Another variant of the same level keeps its own account.
  EXPECT_EQ(LevelStatistic({3, 1}).coins_spent(), 0);
}

}  // namespace
}  // namespace puzzle
