/*
 * Checks the stored progress: which groups are open, how many stars each level has, and what a new
 * star brings. Tests prepare a save, launch, change the progress through the game's functions and
 * often launch again to read back what was kept. The first tests cover unlocking, locking and
 * damaged saves. The later ones follow a star to its coins, marks, offer and pop-ups.
 */
#include "core/offers.h"
#include "core/value_files.h"
#include "economy/map/star_reward.h"
#include "economy_game.h"
#include "shell/modal.h"
#include "story/gates.h"

namespace economy {
namespace {

using core::BoosterType;
using Progress = EconomyGame;

TEST_F(Progress, UnlocksOnlyGoForwardsAndEachWantsAHack) {
  launch();
  EXPECT_EQ(game_newest_group_stars(), 0);
  game_level_list_unlock(5);
  // Groups count from zero, so index 4 is the fifth and newest group, the one that still wants its
  // hack.
  EXPECT_TRUE(level_progress().needs_hack(4));
  EXPECT_FALSE(level_progress().needs_hack(3));

  game_set_hacked_status(true);
  // A smaller count, the same count and one past the last group must all leave the five groups and
  // the hacked state alone.
  for (const int count : {2, 5, 16}) game_level_list_unlock(count);
  launch();
  EXPECT_EQ(level_progress().number_of_unlocked_groups, 5);
  EXPECT_EQ(level_progress().selected_level_group, 4);
  EXPECT_TRUE(level_progress().is_group_hacked);
}

TEST_F(Progress, ALockTakesTheLaterGroupsStarsAndClearsTheGates) {
  save_progress(5, R"({"1":[3,2,0,0,0,0],"2":[1,0,0,0,0,0]})");
  launch();
  game_level_progress({4, 0});
  story::plot_blocker_collected_stars_goal_set(4);
  // Five groups are already open, so locking down to five removes nothing and the gate keeps its
  // star.
  game_level_list_lock(5);
  EXPECT_EQ(story::gates().collected_stars, 1);

  // Groups 0 and 1 stay with their 3 + 2 stars; the stars of groups 2 and 4 go, and so do the
  // gate's count and goal.
  game_level_list_lock(2);
  launch();
  EXPECT_EQ(level_progress().number_of_unlocked_groups, 2);
  EXPECT_EQ(game_level_number_of_stars(1), 5);
  EXPECT_EQ(game_level_number_of_stars(2) + game_level_number_of_stars(4), 0);
  EXPECT_EQ(story::gates().collected_stars, 0);
  EXPECT_EQ(story::gates().collected_stars_goal, 0);
}

TEST_F(Progress, DamagedCountsAreBroughtIntoRange) {
  // 7 becomes 3, while -2, the string and the absent cells become 0. A group that is no array is
  // passed over, and eight entries are cut to six.
  save_progress(99, R"({"0":[7,-2,"x"],"1":5,"14":[1,1,1,1,1,1,1,1]})");
  write_save(core::kLevelsNewLabelFile, R"({"levels_new_label":[0,1,true]})");
  launch();
  EXPECT_EQ(level_progress().number_of_unlocked_groups, kGroupCount);
  EXPECT_EQ(level_progress().map_of_progress[0], (level_group_progress{3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(game_newest_group_stars(), 6);
  EXPECT_TRUE(level_progress().is_new({0, 1}));
  EXPECT_FALSE(level_progress().is_new({14, 5}));
  // The cell already has three stars, so there is no progress to report.
  EXPECT_FALSE(game_level_progress({0, 0}));
}

// The tab is never opened here, so no star flies over the map. The second launch proves that
// everything was saved at once. The group's third star marks its cell 2 as new.
TEST_F(Progress, AStarWithoutTheMapStillBringsItsCoinsMarkAndOffer) {
  save_progress(3, R"({"2":[2,0,0,0,0,0]})");
  launch();
  game_reward_star({2, 0}, 2);
  launch();
  EXPECT_EQ(level_progress().stars({2, 0}), 3);
  EXPECT_EQ(story::gates().collected_stars, 1);
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 2);
  EXPECT_TRUE(level_progress().is_new({2, 2}));
  EXPECT_EQ(core::offers().special_offer_number, 15);
}

TEST_F(Progress, TheCoinsAndTheGoalBarWaitForTheStarToLandOrTheTabToClose) {
  save_progress(1, R"({"0":[1,0,0,0,0,0]})");
  launch();
  open_tab(shell::Menu::game);
  game_reward_star({0, 0}, 1);
  // After 60 frames the star is still on its way, so neither the coins nor the bar have moved.
  game->wait(60);
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins);
  EXPECT_TRUE(game->has_text("6%"));
  EXPECT_TRUE(game->wait_text("13%", 120));
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 1);

  game_reward_star({0, 0}, 2);
  // Closing the tab pays the two coins without waiting for the star, which makes 1 + 2 = 3.
  open_tab(shell::Menu::settings);
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 3);
}

// The newer group starts with 15 stars and reaches its goal with the 16th. The older one is then
// completed, and the goal's pop-up comes first, followed by the reward of ten coins.
TEST_F(Progress, TheGoalAndACompleteGroupAreCelebratedOneAfterTheOther) {
  save_progress(2, R"({"0":[3,3,3,3,3,2],"1":[3,3,3,3,2,1]})");
  launch();
  game_reward_star({1, 4}, 0);
  ASSERT_TRUE(game->wait_text("Data collected!", 120));
  choose("OK");

  // The newest group still stands at its goal.
  game_reward_star({0, 5}, 0);
  choose("OK");
  choose("Collect");
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 10);
  EXPECT_EQ(wallet().boosters(BoosterType::shot), 0);

  // The 17th star brings no pop-up. The 18th completes the group and pays five coins and a shot,
  // even after the back key.
  game_reward_star({1, 5}, 0);
  EXPECT_FALSE(shell::is_pop_up_showed());
  game_reward_star({1, 5}, 0);
  game->key(runtime::Key::backspace);
  choose("Collect");
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 15);
  EXPECT_EQ(wallet().boosters(BoosterType::shot), 1);
}

TEST_F(Progress, OnlyALevelsFirstStarAsksForAReview) {
  save_progress(1, R"({"0":[3,0,0,0,0,0]})");
  launch();
  game_reward_star({0, 2}, 1);
  EXPECT_TRUE(shell::is_pop_up_showed());
  // After the relaunch the same level gets its second star, which must not ask again.
  launch();
  game_reward_star({0, 2}, 1);
  EXPECT_FALSE(shell::is_pop_up_showed());
}

}  // namespace
}  // namespace economy
