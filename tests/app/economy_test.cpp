#include "app/boot.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "puzzle/level/level_file.h"
#include "short_level.h"
#include "story/gates.h"
#include "support/test_game.h"

namespace app {
namespace {

class WiredEconomy : public support::TestGame {
 protected:
  void choose(const std::string& text) { app::choose(*game, text); }
};

TEST_F(WiredEconomy, AGroupFromTheStoryIsHackedAndWonWithBoughtMovesAndItsStarReachesTheGate) {
  write_save(core::kMainSaveFile, "{}");
  write_data(puzzle::level_file_name(kShortLevel), short_level_text(4));
  relaunch(boot_game);
  game->wait(60);
  core::player_coins_change(-core::kStartingCoins);
  open_short_level(*game);
  // Two red dots and one move, which gets half of the goal.
  take_both_dots(*game);

  // Without coins the extra moves lead through the coin sheet and back, with or without a purchase.
  for (const char* choice : {"Yes", "Close", "Yes", "$0.99", "OK", "Yes"}) choose(choice);
  take_both_dots(*game);
  for (const char* choice : {"OK", "Collect"}) choose(choice);
  game->wait(30);
  EXPECT_EQ(story::gates().collected_stars, 1);
  EXPECT_EQ(core::wallet().player_coins, 10 - 9 + 1);
  EXPECT_EQ(core::wallet().player_lives, core::kMaxLives);
}

}  // namespace
}  // namespace app
