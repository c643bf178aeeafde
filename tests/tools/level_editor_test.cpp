/*
 * Drives the level editor as its user does, with taps at fixed points, typed text and keys, and
 * then looks at its objects, drawn texts, pixels and files. The fixture launches the game straight
 * into the editor, and a test may launch it again after changing the options. Levels are mostly
 * compared after a pass through the editor's own level text, so writing and reading that text is
 * tested along the way. The waits after taps let the game run on before the next look at it.
 */
#include "tools/level_editor/level_editor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/value_files.h"
#include "core/wallet.h"
#include "platform/files.h"
#include "puzzle/board/palette.h"
#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/drawn_texts.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "support/test_game.h"
#include "tools/level_editor/level_folder.h"
#include "tools/level_editor/save_manager.h"

namespace tools {
namespace {
using namespace puzzle;
using namespace runtime;

// These points follow the editor's layout, so moving a button or the grid means changing them too.
constexpr Vec2 kSaveButton{497, 85};
constexpr Vec2 kLoadButton{416, 85};
constexpr Vec2 kImportButton{326, 85};
constexpr Vec2 kSecondRightArrow{558, 1103};
constexpr Vec2 kChosenPiece{320, 1078};
constexpr Vec2 kFirstCell{130, 610};

LevelConditions with_red() {
  LevelConditions conditions;
  conditions.is_color_enabled[dots_color::red] = true;
  return conditions;
}

std::string one_cell_level() {
  return dots_level_save(Grid<dots_cell>(1, 1), with_red(), Datetime::from_civil({2024, 1, 1, 0, 0, 0}));
}

// The editor as `quendrel --editor` starts it, on fresh folders.
class LevelEditor : public support::TestGame {
 protected:
  LevelEditor() { start(); }

  // A test that changes the options calls this again, because the constructor has already launched
  // the game with the old ones.
  void start() {
    relaunch(dots_level_editor_start);
    game->wait(2);
  }
  // The pointer is not tested, so call this while the editor exists.
  static o_dots_level_editor& editor() { return *find<o_dots_level_editor>(); }
  // The level comes from the editor's present state, not from a file, so a test needs no save
  // before it.
  static Level saved() { return dots_level_load(editor().level_text()); }

  // A failed ASSERT leaves this helper but not the test that called it, which then goes on to its
  // own checks.
  void save_as(std::string_view name) {
    game->tap(kSaveButton);
    ASSERT_TRUE(game->type(name));
    game->wait(2);
  }
  void import(std::string_view text) {
    game->tap(kImportButton);
    ASSERT_TRUE(game->type(text));
    game->wait(2);
  }
  void tap_text(std::string_view text) { ASSERT_TRUE(game->tap_text(text)) << text; }
  static std::string level_path(std::string_view name) { return level_file_name(name); }
};

TEST_F(LevelEditor, ANewLevelHoldsTheDefaultsAndAnInMemoryWallet) {
  const Level level = saved();
  EXPECT_EQ(level.grid, Grid<dots_cell>(6, 6));
  const LevelConditions& conditions = level.conditions;
  EXPECT_EQ(conditions.max_turns, 50);
  EXPECT_EQ(conditions.goals, PerGoal<int>{});
  EXPECT_EQ(conditions.is_color_enabled, (PerColor<bool>{{true, true, true, true, false}}));
  for (const pile_key pile : kPileKeys) {
    EXPECT_FALSE(conditions.piles[pile].is_enabled);
    EXPECT_EQ(conditions.piles[pile].percent, 10);
  }
  EXPECT_EQ(conditions.piles[pile_key::chameleon].size, 5);
  EXPECT_EQ(conditions.piles[pile_key::goal_dot].size, 3);
  EXPECT_EQ(conditions.piles[pile_key::stone].size, 4);
  EXPECT_EQ(conditions.piles[pile_key::fire].size, 2);
  EXPECT_EQ(conditions.ratios, LevelConditions{}.ratios);
  EXPECT_EQ(editor().level_name, "New level");

  EXPECT_EQ(core::wallet().player_coins, 1000);
  EXPECT_EQ(core::wallet().player_boosters, (std::array{20, 20, 20}));
  EXPECT_EQ(core::wallet().player_is_booster_unlocked, (std::array{true, true, true}));
  // The coins and boosters above are for trying out levels and must not reach the player's own
  // file.
  EXPECT_FALSE(platform::files().exists(core::kPlayerFile));
}

TEST_F(LevelEditor, ALevelExportedImportedAndSavedAgainIsTheSameLevel) {
  // The level sets values away from the defaults of a new one: a worn object inside a gravity box,
  // a numbered portal, a fractional percent and several sets of ratios. A field lost on the way
  // would therefore show in the comparison at the end.
  Level level;
  level.grid = Grid<dots_cell>(4, 3);
  level.grid[{0, 0}].object = dots_entry{.type = dots_type::pacman, .hp = 4, .color = dots_color::yellow};
  level.grid[{1, 2}].object = dots_entry{.type = dots_type::dot, .color_rule = ColorRule::chameleon};
  level.grid[{1, 2}].set_special({.type = dots_type::portal, .number = 3, .flag = false});
  level.grid[{3, 1}].object =
      dots_entry{.type = dots_type::gravity_box,
                 .hp = 2,
                 .held = std::make_shared<dots_entry>(dots_entry{.type = dots_type::stone, .hp = 2})};
  LevelConditions& conditions = level.conditions;
  conditions.max_turns = 27;
  conditions.goals[goal_key::blue] = 12;
  conditions.goals[goal_key::pacman] = 1;
  conditions.is_color_enabled = {{true, false, true, false, true}};
  conditions.piles[pile_key::bug] = {.is_enabled = true, .size = 3, .percent = 12.5};
  conditions.ratios = {{0, 0.1, 0.5, 0.25, 0.35, {{1, 2, 3, 4, 5}}}, {20, 0, 0.3, 0, 0.1, {{9, 9, 0, 9, 9}}}, {}};
  const std::string exported = dots_level_save(level.grid, conditions, Datetime::from_civil({2025, 1, 2, 3, 4, 5}));

  import(exported);
  EXPECT_EQ(editor().level_name, "Imported Level");
  // The exported text carries a time, but an import shows none until the level is saved.
  EXPECT_EQ(editor().level_save_time, "");
  save_as("again");
  // This reads the file from disk, so the level has passed through the import, the editor's fields
  // and the save.
  const Level again = dots_level_read(level_path("again"));
  EXPECT_EQ(again.grid, level.grid);
  EXPECT_EQ(again.conditions, level.conditions);
  EXPECT_EQ(editor().level_name, "again");
}

TEST_F(LevelEditor, ABadTextChangesNothingAndSaysWhy) {
  import(one_cell_level());
  // The one-cell level differs from the default grid of 6 by 6, so falling back to a new level
  // would be noticed as well.
  const std::string before = editor().level_text();
  for (const std::string_view bad : {"not a level", R"({"level_w":11,"level_h":1})", R"({"level_w":1})"}) {
    import(bad);
    // Grids and conditions are compared instead of the raw texts, so a different save time would
    // not matter.
    EXPECT_EQ(saved().grid, dots_level_load(before).grid) << bad;
    EXPECT_EQ(saved().conditions, dots_level_load(before).conditions) << bad;
    EXPECT_EQ(editor().level_name, "Imported Level");
    ASSERT_TRUE(game->has_text("Not imported: the imported text")) << bad;
    // The message has to be closed before the next text can be imported.
    tap_text("OK");
  }
}

// An older file keeps some pile sizes among the colour bags; one that its piles also hold stays as the piles say.
TEST_F(LevelEditor, APileSizeKeptAmongTheBagsFillsTheFieldWhereThePilesHaveNone) {
  // The piles lose their entry "14", so the stone size must come from the 6 among the bags. For
  // "12" both places have a value, and the 3 of the piles wins over the 8.
  Json old = json_parse_or_throw(one_cell_level(), "");
  old["pile"].erase("14");
  old["chance"]["14"] = 6;
  old["pile"]["12"] = 3;
  old["chance"]["12"] = 8;
  import(json_text(old));
  EXPECT_EQ(saved().conditions.piles[pile_key::stone].size, 6);
  EXPECT_EQ(saved().conditions.piles[pile_key::fire].size, 3);
  // Reading the file alone leaves the size at 0; filling the field is the work of the editor's
  // import.
  EXPECT_EQ(dots_level_load(json_text(old)).conditions.piles[pile_key::stone].size, 0);
}

TEST_F(LevelEditor, ANameWithASeparatorOrAControlCharacterIsRefusedAndDotsAreFine) {
  // The dialog takes no control characters; a tool's name could hold them.
  EXPECT_THROW(check_level_name("tab\there"), runtime::Error);
  for (const std::string_view refused : {"../outside", "a/b", R"(a\b)"}) {
    save_as(refused);
    EXPECT_TRUE(game->has_text("Not saved")) << refused;
    tap_text("OK");
    EXPECT_EQ(editor().level_name, "New level");
  }
  // The name "../outside" would lead to this path if it were joined to the folder unchecked.
  EXPECT_FALSE(platform::files().exists(data_folder.path("outside.save")));
  save_as("v1.2.save");
  // The ending is added even when the name already has one, so "v1.2.save" ends in ".save.save".
  // Nothing is cut off at a dot.
  EXPECT_EQ(data_folder.read("levels/quendrel_v1.2.save.save").substr(0, 1), "{");
  EXPECT_EQ(editor().level_name, "v1.2.save");
}

TEST_F(LevelEditor, AFailedSaveKeepsTheOldFileAndSaysSo) {
  struct FullDisk : platform::Disk {
    // A negative result stands for a failed write, as from the system call.
    long write(int /*descriptor*/, std::string_view /*bytes*/) override { return -1; }
  } disk;
  // The old file is written before the failing disk is put in place.
  write_data(level_path("old"), "the old level");
  options.disk = &disk;
  start();
  save_as("old");
  EXPECT_EQ(data_folder.read(level_path("old")), "the old level");
  EXPECT_TRUE(game->has_text("Not saved"));
  EXPECT_EQ(editor().level_name, "New level");
  // The game uses the disk, which is local to this test and dies before the fixture does, so the
  // game has to end first.
  game.reset();
}

// The row chosen in a frame gives its own kind of second value in that frame: a charge bomb chosen after an open
// gate has the typed 20 charges, not the gate's "true".
TEST_F(LevelEditor, SwitchingPaletteRowsTakesTheNewRowsValuesAtOnce) {
  tap_text("Gate");
  // The arrow changes the gate's second value, so there is something left over that the next row
  // could wrongly take.
  game->tap(kSecondRightArrow);
  const auto charge_bomb = game->find_text("Charge Bomb");
  ASSERT_TRUE(charge_bomb);
  // No wait follows the choice, so a label that caught up later would still show the gate's value
  // and fail.
  game->press(charge_bomb->box.centre());
  game->release();
  const auto shown = game->texts();
  // The label is found by its place because its text is what is being tested.
  const auto label = std::ranges::find_if(shown, [](const DrawnText& text) { return text.box.contains(kChosenPiece); });
  ASSERT_NE(label, shown.end());
  EXPECT_EQ(label->text, "20");
}

TEST_F(LevelEditor, GrayOffLeavesTheFirstVariantsColoursUntilATestOrTheBrowserSetsTheChosenOnes) {
  constexpr Color kChosenRed{255, 32, 77};
  // The tap puts a red dot into the first cell, and the same point is read as a pixel afterwards.
  game->tap(kFirstCell);
  const auto red_dot = [this] {
    game->wait(2);
    return game->pixel(kFirstCell);
  };
  // Switching gray off gives 239, 40, 77, not the chosen 255, 32, 77, so each round leaves a
  // colour that the next step has to set right.
  const auto gray_on_and_off = [&] {
    tap_text("Gray");
    EXPECT_EQ(red_dot(), (Color{134, 51, 51}));
    tap_text("Gray");
    EXPECT_EQ(red_dot(), (Color{239, 40, 77}));
  };
  EXPECT_EQ(red_dot(), kChosenRed);

  gray_on_and_off();
  game->tap(kLoadButton);
  game->wait(2);
  // The browser is open now, so the colour is asked from the palette instead of read from the
  // cell.
  EXPECT_EQ(dots_display_color(dots_color::red), kChosenRed);
  tap_text("Back");
  EXPECT_EQ(red_dot(), kChosenRed);

  // The second round spoils the colours again; otherwise the test run would find them already set
  // by the browser.
  gray_on_and_off();
  tap_text("Test");
  game->wait(2);
  EXPECT_EQ(dots_display_color(dots_color::red), kChosenRed);
  game->key(Key::backspace);
  EXPECT_EQ(red_dot(), kChosenRed);
}

TEST_F(LevelEditor, TheBrowserSkipsABadFileLoadsAndDeletesByTheRealPath) {
  // The text stops in the middle of the object, so it cannot be parsed.
  write_data(level_path("0 broken"), "{\"level_w\":");
  // Names that begin with "0" sort before shipped ones such as "1.1", so this level is at the
  // front of the list. The broken file would come before it if it were listed.
  save_as("0 good.save");
  game->tap(kLoadButton);
  game->wait(2);
  const auto* browser = find<o_dots_save_manager>();
  ASSERT_TRUE(browser);
  ASSERT_FALSE(browser->entries().empty());
  EXPECT_EQ(browser->entries().front().file.name, "0 good.save");
  EXPECT_TRUE(game->has_output("0 broken.save is left out"));

  // Deleting a shipped level would reach past the data folder: it is refused and the row stays.
  const auto shipped = std::ranges::find(browser->entries(), "1.1", [](const auto& entry) { return entry.file.name; });
  ASSERT_NE(shipped, browser->entries().end());
  const std::size_t rows = browser->entries().size();
  // The point is taken before the press, because deleting a row also removes its button.
  const Vec2 second_delete = shipped->delete_button->box().centre();
  game->press(second_delete);
  // Deleting takes a held button, so the press lasts for a while before the release.
  game->wait(50);
  game->release();
  EXPECT_EQ(browser->entries().size(), rows);
  EXPECT_TRUE(game->has_text("Not deleted"));
  tap_text("OK");

  const Vec2 first_delete = browser->entries().front().delete_button->box().centre();
  game->press(first_delete);
  game->wait(50);
  game->release();
  EXPECT_EQ(browser->entries().size(), rows - 1);
  // The level's name itself ends in ".save", so the file has that ending twice, and a path built
  // from a shortened name would miss it.
  EXPECT_EQ(data_folder.read(level_path("0 good.save")), "");
  // The file that was left out of the list must still be on disk.
  EXPECT_NE(data_folder.read(level_path("0 broken")), "");
}

TEST_F(LevelEditor, LoadShowsTheLevelUnderItsNameAndTime) {
  Level small{.conditions = with_red()};
  small.grid = Grid<dots_cell>(2, 3);
  small.grid[{1, 2}].object = dots_entry{.type = dots_type::goal_dot};
  small.conditions.max_turns = 7;
  // The "0" at the start of the name puts this level in the first row, whose load button is tapped
  // below.
  write_data(level_path("0 small"),
             dots_level_save(small.grid, small.conditions, Datetime::from_civil({2024, 2, 1, 10, 11, 0})));
  import(one_cell_level());
  game->tap(kLoadButton);
  game->wait(2);
  // The browser's row already shows the budget read from the file, before the level is loaded.
  ASSERT_TRUE(game->has_text("Max turns: 7"));
  game->tap(find<o_dots_save_manager>()->entries().front().load_button->box().centre());
  game->wait(2);
  EXPECT_FALSE(exists<o_dots_save_manager>());
  EXPECT_EQ(editor().level_name, "0 small");
  EXPECT_EQ(saved().grid, small.grid);
  EXPECT_EQ(saved().conditions.max_turns, 7);
  // The time is the one stored in the file, shown with the day first and without seconds.
  EXPECT_TRUE(game->has_text("01.02.2024 (10:11)"));
}

}  // namespace
}  // namespace tools
