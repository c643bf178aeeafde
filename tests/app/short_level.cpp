/*
 * Builds a one-move level and plays it by taps and drags, as a player would. The steps depend on
 * their order: the group is unlocked before the map is opened, and the level must be open before
 * its dots are dragged.
 */
#include "short_level.h"

#include <gtest/gtest.h>

#include "core/display.h"
#include "economy/map/page.h"
#include "puzzle/flow/level_core.h"
#include "puzzle/level/level_file.h"
#include "runtime/world.h"
#include "shell/menu.h"
#include "story/ports.h"

namespace app {
namespace {

// Long enough for a pop-up to open or close.
constexpr int kSettleFrames = 70;
// 15 seconds at 60 frames a second, the longest that a text may take to appear.
constexpr int kPatienceFrames = 900;
constexpr int kShortGroup = 15;

}  // namespace

std::string short_level_text(int red_goal) {
  puzzle::Level level{.grid{1, 2}};
  for (const int y : {0, 1}) {
    level.grid[{0, y}].object = puzzle::dots_entry{.type = puzzle::dots_type::dot, .color = puzzle::dots_color::red};
  }
  // The single drag is the whole game: a goal of 2 asks for both dots in that one turn.
  level.conditions.max_turns = 1;
  level.conditions.goals[puzzle::goal_key::red] = red_goal;
  level.conditions.is_color_enabled[puzzle::dots_color::red] = true;
  return puzzle::dots_level_save(level.grid, level.conditions, {});
}

void choose(support::Session& game, const std::string& text) {
  // A failed ASSERT leaves this function only, and the caller goes on to its next step.
  ASSERT_TRUE(game.wait_text(text, kPatienceFrames)) << text;
  game.wait(kSettleFrames);
  ASSERT_TRUE(game.tap_text(text));
  game.wait(kSettleFrames);
}

void open_short_level(support::Session& game) {
  story::ports().unlock_level_group(kShortGroup);
  game.tap(shell::menu_tab_icon_centre(shell::Menu::game));
  for (const char* choice : {"OK", "HACK", "OK"}) choose(game, choice);
  game.tap(economy::cell_centre(core::view_w() / 2, 0));
  choose(game, "Start");
}

void take_both_dots(support::Session& game) {
  // The level object is used as soon as it is found, so the level must be open by now.
  const auto& level = *runtime::find<puzzle::o_dots_core>();
  ASSERT_TRUE(game.wait_until([&] { return level.is_player_control_available(); }));
  game.wait(kSettleFrames);
  game.drag(level.board.layout.centre_of({0, 0}), level.board.layout.centre_of({0, 1}));
}

}  // namespace app
