/*
 * Checks what the player and the developer see, by searching the drawn texts and reading single
 * pixels. The Hud tests play on a board; the Panels tests create a panel object, make it visible
 * and wait a frame or two before looking for its texts, because those appear and disappear as
 * frames pass. The two aliases name the same fixture and merely group the tests.
 */
#include "core/debug.h"
#include "core/display.h"
#include "puzzle/board/palette.h"
#include "puzzle/panels/animations_settings.h"
#include "puzzle/panels/ratio_table.h"
#include "puzzle/panels/sprite_settings.h"
#include "puzzle_game.h"
#include "runtime/world.h"

namespace puzzle {
namespace {

using namespace runtime;

using Hud = PuzzleGame;
using Panels = PuzzleGame;

TEST_F(Hud, CountsGoalsAndTurnsAndTicksOffAGoalThatIsMet) {
  Level two_goals = level_from({"r r g", "y y g"});
  two_goals.conditions.goals[goal_key::red] = 2;
  play(two_goals);
  // Two goals are shown, the red one and the picture's own yellow one of 999, so the first stands
  // 100 pixels left of the middle.
  EXPECT_NEAR(game->find_text("0 / 2")->box.centre().x, core::view_w() / 2 - 100, 1);
  EXPECT_TRUE(game->has_text("50"));

  move({{0, 1}, {1, 1}});
  EXPECT_TRUE(game->has_text("2 / 999"));
  EXPECT_TRUE(game->has_text("49"));
  // The reds have dropped into the cells the yellows left, so the same path now meets the red goal
  // and its numbers give way to the tick.
  move({{0, 1}, {1, 1}});
  EXPECT_FALSE(game->has_text(" / 2"));
}

TEST_F(Hud, TheLineFollowsTheFingerUntilTheLoopCloses) {
  play({"r r", "r r"});
  const Color red = dots_display_color(dots_color::red);
  const Vec2 aside{90, 0};
  trace({{0, 0}, {1, 0}});
  game->move(centre({1, 0}) + aside);
  EXPECT_EQ(game->pixel(lerp(centre({0, 0}), centre({1, 0}), 0.5)), red);
  // Sampled at 81 of the 90 pixels, short of the finger and well outside the dot.
  EXPECT_EQ(game->pixel(centre({1, 0}) + aside * 0.9), red);

  for (const CellPos cell : Cells{{1, 1}, {0, 1}, {0, 0}}) game->move(centre(cell));
  // Once the loop is closed the finger may wander off without drawing a line behind it.
  game->move(centre({0, 0}) - aside);
  EXPECT_NE(game->pixel(centre({0, 0}) - aside * 0.9), red);
}

TEST_F(Panels, TheSpritePanelCyclesThePaletteAndSoundsWhileItShows) {
  core::debug_set_debug_mode(true);
  auto& panel = create<o_dots_sprite_settings>(DeveloperPanel::kDepth);
  game->wait();
  EXPECT_TRUE(game->texts().empty());
  panel.visible = true;
  game->wait();
  EXPECT_FALSE(game->has_text("Dot")) << "no sprite has a second variant to choose";
  // Each tap finds the button by the number it shows now, so the sequence runs from 1 to 2 and
  // wraps round to 0.
  game->tap_text("Color: 1");
  game->tap_text("Color: 2");
  EXPECT_EQ(dots_palette().color_variant, 0);
  game->tap_text("gate action:");
  EXPECT_EQ(core::sound_arr_get_index(core::Sfx::gate_action), core::sound_arr_variants(core::Sfx::gate_action)[1]);
  const double sounds_top = game->find_text("gate action:")->box.y;
  game->drag({300, 600}, {300, 700});
  EXPECT_GT(panel.scroll, 0);
  EXPECT_EQ(game->find_text("gate action:")->box.y, sounds_top) << "only sprite rows scroll";

  EXPECT_TRUE(game->tap_text("Back"));
  EXPECT_FALSE(panel.visible);
  game->wait();
  EXPECT_TRUE(game->texts().empty());

  panel.is_back_offered = false;
  panel.visible = true;
  game->wait(2);
  EXPECT_TRUE(game->has_text("Color: 0"));
  EXPECT_FALSE(game->has_text("Back")) << "an owner with its own way back";
  panel.destroy();
  // Destroying the panel has to take its buttons along, or they would remain without an owner.
  EXPECT_FALSE(exists<shell::Widget>());
}

TEST_F(Panels, OutOfDebugModeTheSpritePanelHidesEveryDeveloperButtonAndServesNone) {
  core::debug_set_debug_mode(false);
  // Created before the panel, to show that it also hides buttons that are not its own.
  shell::o_button& earlier = shell::ui_button_create({10, 400}, "Earlier");
  auto& panel = create<o_dots_sprite_settings>(DeveloperPanel::kDepth);
  panel.visible = true;
  game->wait(2);
  EXPECT_FALSE(earlier.visible);
  EXPECT_FALSE(game->has_text("Color:"));
  EXPECT_FALSE(game->has_text("Back"));
  EXPECT_EQ(game->pixel({320, 500}), kWhite);
  panel.destroy();
  earlier.destroy();
}

TEST_F(Panels, TheAnimationPanelScrollsAndChoosesVariants) {
  // IDLE has two sprites to choose from and is listed; HIDE has one and is left out.
  write_data("animations.json", R"({"Lock": {"IDLE": {"sprite_name": ["spr_lock", "spr_virus"]},
                                             "HIDE": {"sprite_name": "spr_lock"}}})");
  create<o_dots_animations_settings>(DeveloperPanel::kDepth).visible = true;
  game->wait();
  EXPECT_FALSE(game->has_text("HIDE"));
  const double top = game->find_text("IDLE")->box.y;
  game->drag({500, 400}, {500, 700});
  EXPECT_GT(game->find_text("IDLE")->box.y, top + 200);
  game->tap_text("IDLE");
  // The tap moved on from the first sprite name to the second.
  EXPECT_EQ(db_animations().at(AnimationSystem::lock, Animation::idle).sprite_variant, 1);
  EXPECT_TRUE(game->tap_text("Back"));
  game->wait();
  EXPECT_FALSE(game->has_text("IDLE"));
}

TEST_F(Panels, TheRatioTableRoundsNumbersAndTakesBackAnythingElse) {
  auto& table = create<o_flexible_ratio_table>(0);
  table.visible = true;
  table.build(LevelConditions().ratios);
  game->wait();
  // The first entry is rounded to 0.46; the other two are refused and must leave that value
  // standing, so the order counts. Common number parsers accept "nan", which is why it is tried as
  // well.
  for (const char* entry : {"0.456", "0.9x", "nan"}) {
    game->tap_text("Link: ");
    game->type(entry);
    game->wait(2);
    EXPECT_EQ(table.columns()[0].link_ratio, 0.46) << entry;
    EXPECT_TRUE(game->has_text("Link: 0.46")) << entry;
  }
  EXPECT_TRUE(game->has_output("\"0.9x\" is not a number"));
}

}  // namespace
}  // namespace puzzle
