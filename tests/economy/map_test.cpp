/*
 * Plays through the level map by taps and drags and checks what each step does to lives, coins,
 * stars and the page shown. A test writes its save and level file first, then opens the map,
 * because launching sets up the progress. Most results are handed straight to level_take_result,
 * so only one test really plays a board. The later tests cover the refusals, the turning of pages,
 * the hacking of a new group, and the camera and badge beside the map.
 */
#include <algorithm>

#include "core/debug.h"
#include "core/display.h"
#include "core/game_phase.h"
#include "core/offers.h"
#include "economy/map/level_map.h"
#include "economy/map/level_play.h"
#include "economy_game.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/level/level_file.h"
#include "services/purchases.h"
#include "shell/modal.h"

namespace economy {
namespace {

using namespace runtime;
using puzzle::level_result;

// These are points in view coordinates, for targets that the tests tap without looking for a text.
constexpr Vec2 kLeftArrow{47, 571};
constexpr Vec2 kRightArrow{593, 571};
constexpr Vec2 kCamera{70, 160};
constexpr Vec2 kBadge{570, 160};

class LevelMap : public EconomyGame {
 protected:
  void open_map(platform::System system = platform::System::desktop) {
    launch(system);
    open_tab(shell::Menu::game);
  }

  // Two red dots, which are also the goal.
  void write_level(const std::string& name) const {
    puzzle::Level level{.grid{2, 1}};
    for (const int x : {0, 1}) {
      level.grid[{x, 0}].object = puzzle::dots_entry{.type = puzzle::dots_type::dot, .color = puzzle::dots_color::red};
    }
    // One drag over both dots collects the two reds of the goal, well within the five turns.
    level.conditions.max_turns = 5;
    level.conditions.goals[puzzle::goal_key::red] = 2;
    level.conditions.is_color_enabled[puzzle::dots_color::red] = true;
    write_data(puzzle::level_file_name(name), puzzle::dots_level_save(level.grid, level.conditions, {}));
  }

  // Ends a level without playing it. The board is destroyed by hand before the result is handed
  // over, since here no real game closes it. The index is a cell on the page now shown, which
  // after opening is the newest group.
  void play_until(int index, level_result result) {
    tap_level(index);
    choose("Start");
    ASSERT_TRUE(core::is_in_mini_game());
    destroy_all<puzzle::o_dots_core>();
    level_take_result(result);
    settle();
  }

  // The distance is signed: a positive one drags to the right and leads to the page before, a
  // negative one to the page after.
  void drag_by(double distance) {
    game->drag({320, 800}, {320 + distance, 800});
    settle();
  }

  static int page() { return level_progress().selected_level_group; }
  // Counts the texts that consist of a single dash, which is how a digit of the hack stands until
  // it is found.
  long dashes() const { return std::ranges::count(game->texts(), "–", &DrawnText::text); }
};

// A life is taken when the level opens and comes back with the win, so the count goes from 5 to 4
// and back to 5. Tapping the cell also clears its mark as new. The win lifts the cell from two
// stars to three, pays two coins and marks the next cell as new.
TEST_F(LevelMap, ALevelIsPlayedFromItsCellToItsStar) {
  save_progress(1, R"({"0":[0,2,0,0,0,0]})");
  write_level("2.3");
  open_map();
  game_set_new_label({0, 1}, true);
  tap_level(1);
  EXPECT_EQ(wallet().player_lives, 4);
  EXPECT_FALSE(level_progress().is_new({0, 1}));
  choose("Start");
  EXPECT_FALSE(game->has_text("The Lantern"));

  const auto& level = *find<puzzle::o_dots_core>();
  // The board must accept input before the drag, or the move would be lost.
  ASSERT_TRUE(game->wait_until([&] { return level.is_player_control_available(); }));
  settle();
  game->drag(level.board.layout.centre_of({0, 0}), level.board.layout.centre_of({1, 0}));
  choose("OK");
  ASSERT_TRUE(game->wait_text("Two Coins"));
  EXPECT_EQ(wallet().player_lives, 5);

  // After the back key Collect must still be there to press, so that the reward cannot be skipped.
  game->key(Key::backspace);
  choose("Collect");
  settle();
  EXPECT_EQ(level_progress().stars({0, 1}), 3);
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 2);
  EXPECT_TRUE(level_progress().is_new({0, 2}));
}

// Leaving gives back the life taken at the start, so 5 stays 5, while losing keeps it and leaves
// 4. With endless lives neither result changes the count or opens a pop-up.
TEST_F(LevelMap, OnlyALostLevelCostsALifeAndNotWhileLivesAreEndless) {
  save_progress(2);
  write_level("7.1");
  open_map();
  play_until(0, level_result::left);
  EXPECT_EQ(wallet().player_lives, 5);
  play_until(0, level_result::lost);
  EXPECT_TRUE(game->has_text("You lost a life"));
  choose("OK");
  EXPECT_EQ(wallet().player_lives, 4);

  // The 600 seconds outlast both rounds of the loop.
  core::player_is_endless_lives_change(true, 600);
  for (const level_result result : {level_result::lost, level_result::left}) {
    play_until(0, result);
    EXPECT_FALSE(shell::is_pop_up_showed());
    EXPECT_EQ(wallet().player_lives, 4);
  }
}

TEST_F(LevelMap, AWinIsPaidEvenWhenTheMapWasClosedDuringTheLevel) {
  save_progress(2);
  write_level("7.1");
  open_map();
  tap_level(0);
  choose("Start");
  // Going to another tab before the result arrives takes the map away, so the win has to be paid
  // without it.
  shell::menu_go_to(shell::Menu::calls);
  destroy_all<puzzle::o_dots_core>();
  level_take_result(level_result::won);
  choose("Collect");
  EXPECT_EQ(level_progress().stars({1, 0}), 1);
  EXPECT_EQ(wallet().player_lives, 5);
}

// The order of the steps matters, because each one changes what the next tap meets. On the newer
// page cell 4 still lacks stars and cell 0 has all three. The same full cell on the older page
// gives a different reason. Without lives, cell 1 opens the shop for them.
TEST_F(LevelMap, ACellThatCannotBePlayedSaysWhy) {
  save_progress(2, R"({"0":[3,0,0,0,0,0],"1":[3,0,0,0,0,0]})");
  open_map();
  const auto expect_refusal = [&](int index, const std::string& reason, const std::string& way_out) {
    tap_level(index);
    EXPECT_TRUE(game->has_text(reason)) << reason;
    choose(way_out);
  };
  expect_refusal(4, "Collect 4 stars", "OK");
  expect_refusal(0, "Nothing left here", "OK");
  drag_by(200);
  expect_refusal(0, "You already have", "OK");
  set_lives(0);
  expect_refusal(1, "5 Lives", "Close");
  game->set_network(false);
  // The wait gives the online status time to change. Cell 0 is full and there are no lives either,
  // yet being offline is the reason that is told.
  game->wait(300);
  expect_refusal(0, "You're offline", "OK");
}

// A lone brace cannot be parsed as a level. The output has to name the file, the map stays on
// screen, no life is taken and no level counts as played.
TEST_F(LevelMap, ADamagedLevelFileCostsNothing) {
  save_progress(1);
  write_data("levels/quendrel_1.1.save", "{");
  open_map();
  tap_level(0);
  EXPECT_TRUE(game->has_output("quendrel_1.1.save"));
  EXPECT_TRUE(game->has_text("The Lantern"));
  EXPECT_EQ(wallet().player_lives, 5);
  EXPECT_FALSE(played_level());
}

TEST_F(LevelMap, PagesTurnByLongDragsAndArrowsWithinTheUnlockedGroups) {
  save_progress(3);
  open_map();
  // The map opens on page 2, the last of three. A drag of 120 turns nothing and 121 turns one
  // page, while 300 also turns just one. At either end the page stays, so the sequence runs 2, 2,
  // 1, 0, 0, 1.
  for (const auto& [distance, expected] : {std::pair{-200, 2}, {120, 2}, {121, 1}, {300, 0}, {300, 0}, {-121, 1}}) {
    drag_by(distance);
    EXPECT_EQ(page(), expected) << distance;
  }
  for (const auto& [arrow, expected] : {std::pair{kRightArrow, 2}, {kRightArrow, 2}, {kLeftArrow, 1}}) {
    game->tap(arrow);
    settle();
    EXPECT_EQ(page(), expected);
  }

  // Six units of movement are enough to make this a drag instead of a tap.
  game->drag({320, 491}, {326, 491});
  EXPECT_FALSE(shell::is_pop_up_showed()) << "a finger that has moved taps no cell";
  open_tab(shell::Menu::settings);
  open_tab(shell::Menu::game);
  EXPECT_TRUE(game->has_text("Coroner's Files"));
}

TEST_F(LevelMap, ANewGroupOpensAfterEightSecondsOfHacking) {
  launch();
  game_level_list_unlock(2);
  open_tab(shell::Menu::game);
  choose("OK");
  // Before the hack the cells do not react, and all six digits are still dashes.
  tap_level(1);
  EXPECT_FALSE(shell::is_pop_up_showed());
  EXPECT_EQ(dashes(), 6);

  game->tap_text("HACK");
  // A page cannot be turned while the hack runs. The settling inside drag_by also lets time pass,
  // which is why two digits have been found by the next check.
  drag_by(300);
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(dashes(), 4);
  game->wait(390);
  EXPECT_EQ(dashes(), 0);
  // The last digit appears before the group counts as hacked; access follows within the next 15
  // frames.
  EXPECT_FALSE(level_progress().is_group_hacked);
  EXPECT_TRUE(game->wait_text("Access granted", 15));
  choose("OK");
  EXPECT_TRUE(game->has_text("0%"));

  // Debug mode offers a way to undo the hack, which makes a second one possible in the same run.
  core::debug_set_debug_mode(true);
  choose("Disable Hack");
  game->tap_text("HACK");
  EXPECT_EQ(dashes(), 6) << "a second hack starts without the digits of the first";
}

TEST_F(LevelMap, TheCameraPaysACoinForAVideoFromTheFourthGroupOn) {
  save_progress(3);
  open_map(platform::System::android);
  // Returns all the coins gained since the start, not those of this tap. The 600 frames leave time
  // for the video to run and pay.
  const auto coins_after_tap = [&] {
    game->tap(kCamera);
    game->wait(600);
    return wallet().player_coins - core::kStartingCoins;
  };
  EXPECT_EQ(coins_after_tap(), 0);
  game_level_list_unlock(4);
  EXPECT_EQ(coins_after_tap(), 1);
  EXPECT_EQ(coins_after_tap(), 1) << "the cooldown runs";

  // Two hours end the cooldown, so the next unchanged count is due to the paying player alone.
  // Once that status is taken back, the same tap pays the second coin.
  game->skip(7200);
  game->wait(600);
  services::in_app_set_paying_player(true);
  EXPECT_EQ(coins_after_tap(), 1);
  services::in_app_set_paying_player(false);
  EXPECT_EQ(coins_after_tap(), 2);
}

// With both an offer and a promo shop set, the badge shows the shop's 300%. When the shop is
// switched off, it turns to the offer's 80% and leads there.
TEST_F(LevelMap, TheBadgeLeadsToThePromoShopOrElseToTheOffer) {
  open_map();
  core::special_offer_number_set(26);
  core::promo_shop_enabled_set(2);
  choose("300%");
  EXPECT_TRUE(game->has_text("x3 SALE!"));
  choose("Close");
  core::promo_shop_enabled_set(std::nullopt);
  game->wait();
  EXPECT_TRUE(game->has_text("80%"));
  game->tap(kBadge);
  EXPECT_TRUE(game->wait_text("Special Offer", 5));
}

}  // namespace
}  // namespace economy
