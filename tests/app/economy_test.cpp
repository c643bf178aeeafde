#include "app/boot.h"
#include "core/display.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "economy/map/page.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/level/level_file.h"
#include "runtime/world.h"
#include "shell/menu.h"
#include "story/gates.h"
#include "story/ports.h"
#include "support/test_game.h"

namespace app {
namespace {

using namespace runtime;

class WiredEconomy : public support::TestGame {
 protected:
  void choose(const std::string& text) {
    ASSERT_TRUE(game->wait_text(text, 900)) << text;
    game->wait(70);
    ASSERT_TRUE(game->tap_text(text));
    game->wait(70);
  }

  // Two red dots and one move, which gets half of the goal.
  void write_short_level(const std::string& name) const {
    puzzle::Level level{.grid{1, 2}};
    for (const int y : {0, 1}) {
      level.grid[{0, y}].object = puzzle::dots_entry{.type = puzzle::dots_type::dot, .color = puzzle::dots_color::red};
    }
    level.conditions.max_turns = 1;
    level.conditions.goals[puzzle::goal_key::red] = 4;
    level.conditions.is_color_enabled[puzzle::dots_color::red] = true;
    write_data(puzzle::level_file_name(name), puzzle::dots_level_save(level.grid, level.conditions, {}));
  }

  void make_move() {
    const auto& level = *find<puzzle::o_dots_core>();
    ASSERT_TRUE(game->wait_until([&] { return level.is_player_control_available(); }));
    game->wait(70);
    game->drag(level.board.layout.centre_of({0, 0}), level.board.layout.centre_of({0, 1}));
  }
};

TEST_F(WiredEconomy, AGroupFromTheStoryIsHackedAndWonWithBoughtMovesAndItsStarReachesTheGate) {
  write_save(core::kMainSaveFile, "{}");
  write_short_level("85.1");
  relaunch(boot_game);
  game->wait(60);
  core::player_coins_change(-core::kStartingCoins);
  story::ports().unlock_level_group(15);

  game->tap(shell::menu_tab_icon_centre(shell::Menu::game));
  for (const char* choice : {"OK", "HACK", "OK"}) choose(choice);
  game->tap(economy::cell_centre(core::view_w() / 2, 0));
  choose("Start");
  make_move();

  // Without coins the extra moves lead through the coin sheet and back, with or without a purchase.
  for (const char* choice : {"Yes", "Close", "Yes", "$0.99", "OK", "Yes"}) choose(choice);
  make_move();
  for (const char* choice : {"OK", "Collect"}) choose(choice);
  game->wait(30);
  EXPECT_EQ(story::gates().collected_stars, 1);
  EXPECT_EQ(core::wallet().player_coins, 10 - 9 + 1);
  EXPECT_EQ(core::wallet().player_lives, core::kMaxLives);
}

}  // namespace
}  // namespace app
