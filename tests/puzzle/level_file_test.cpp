/*
 * Checks the text form of a level in both directions, the messages for damaged files, and a few
 * values computed from a level: blended ratios, goals per pacman colour and the tiles of holes.
 * One constant in the earlier form serves both as the loading sample and as the base from which
 * each damaged file is made. Expected grids come from pictures, which are written row by row while
 * the file lists its cells column by column. No game is started, so these are plain tests without
 * a fixture.
 */
#include "puzzle/level/level_file.h"

#include <gmock/gmock.h>

#include "level_picture.h"
#include "puzzle/board/hole_tiles.h"
#include "runtime/diagnostics.h"

namespace puzzle {
namespace {

using testing::HasSubstr;
using testing::Not;

// Of the earlier form: single numbers for ratios and bags, no thresholds, no "additional".
constexpr std::string_view kOldFile =
    R"({"level_w":2,"level_h":2,"level":["{\"o\":{\"t\":1,\"c\":\"r\"}}","{\"o\":{\"t\":2}}",)"
    R"("{\"o\":{\"t\":15,\"h\":2,\"ob\":{\"t\":31,\"c\":\"g\"}}}","{\"s\":{\"24\":{\"t\":24,\"n\":3,\"h\":1}}}"],)"
    R"("goals":{"max_turns":12,"b":20,"14":3,"link_ratio":0.333,"reduced_link_ratio":0.2,"square_ratio":0.3,)"
    R"("reduced_square_ratio":0},"chance":{"r":9,"g":9,"b":9,"y":0,"p":0},"pile":{"14":4},"enable":{"r":1,"14":1}})";

TEST(LevelFile, ReadsColumnByColumnAndAcceptsTheEarlierForm) {
  const Level level = dots_level_load(std::string(kOldFile) + "\nonly the first line counts");

  // The second entry of the file is the hole and lands below the red dot, not beside it.
  EXPECT_EQ(level.grid, level_from({"r box:2=key:g", "# .+gate:3:on"}).grid);
  EXPECT_EQ(level.conditions.max_turns, 12);
  EXPECT_EQ(level.conditions.goals[goal_key::blue], 20);
  EXPECT_EQ(level.conditions.goals[goal_key::stone], 3);
  // Size and switch come from different parts of the file, "pile" and "enable"; the file gives no
  // percentage, so 10 is the default.
  EXPECT_EQ(level.conditions.piles[pile_key::stone], (Pile{true, 4, 10}));
  // The single numbers fill the first column, with 0.333 rounded to 0.33, and the second column
  // keeps its defaults.
  EXPECT_EQ(level.conditions.ratios, (std::vector<ratio_column>{{0, 0.2, 0.33, 0, 0.3, {{9, 9, 9, 0, 0}}}, {}}));
}

TEST(LevelFile, SavingAndLoadingKeepsEveryTypeAndCondition) {
  Level level = level_from({"b+chain:2+ice:5 ?          ~            #          stone:2   bomb:3     armor:2",
                            "block:any:2     block:y    turns:5      twin:g:p   box=~     star+in:4  key:b+lock",
                            "pacman:g:120    charge:y:7 flask:4:on   bin:9      bug:0:3   link       .+out:4",
                            "fire            blackfire  blackspawner spawner    .+gate:9  .+powder   .+pixel"});
  level.conditions.goals[goal_key::pacman] = 1;
  level.conditions.piles[pile_key::chameleon] = {true, 5, 12.5};
  // The second ratio column is changed alone, so the saved arrays below pair a default with a new
  // value: 0.45 with 0.6, and a red bag of 9 with 0.
  level.conditions.ratios[1] = {30, 0.1, 0.6, 0.05, 1, {{0, 1, 2, 3, 4}}};

  const std::string text =
      dots_level_save(level.grid, level.conditions, runtime::Datetime::from_civil({2021, 3, 5, 14, 7, 0}));
  const Level loaded = dots_level_load(text);

  EXPECT_EQ(loaded.grid, level.grid);
  EXPECT_EQ(loaded.conditions, level.conditions);
  // Day and month are padded to two digits and the seconds are dropped.
  EXPECT_EQ(loaded.save_time, "05.03.2021 (14:07)");
  EXPECT_THAT(text, HasSubstr(R"("link_ratio":[0.45,0.6])"));
  EXPECT_THAT(text, HasSubstr(R"("r":[9,0])"));
  // The total for pacmans is saved, not its split by colour, which is worked out from the grid.
  EXPECT_THAT(text, Not(HasSubstr("pacman_")));
}

TEST(LevelFile, NamesTheFileAndTheFaultOfADamagedLevel) {
  // Each row swaps the first occurrence of good for bad. With level_w 3, for instance, 3 * 2 = 6
  // cells are expected and the four present are refused. The last row breaks the JSON itself and
  // asks just for the file name.
  const struct {
    std::string_view good, bad, complaint;
  } cases[] = {
      {R"("level_w":2)", R"("level_w":11)", R"("level_w" must be a whole number from 1 to 10)"},
      {R"("level_w":2)", R"("level_w":3)", R"("level" must be an array of 6 cells)"},
      {R"({\"t\":2}})", R"({\"t\":2})", "cell (0, 1): not the text of a JSON object"},
      {R"({\"t\":2})", R"({\"t\":26})", "cell (0, 1): type 26 cannot stand here"},
      {R"({\"t\":2})", R"({\"t\":30})", "type 30 cannot stand here"},
      {R"({\"t\":2})", R"({\"t\":6,\"h\":0})", R"("h" must be a whole number from 1 to 3)"},
      {R"(\"c\":\"g\")", R"(\"c\":\"rnd\")", R"(cell (1, 0): "c" must be a colour letter)"},
      {R"(\"t\":31)", R"(\"t\":22,\"h\":1)", "type 22 cannot stand here"},
      {R"(\"24\":)", R"(\"4\":)", R"("4" must be a special of that type)"},
      {R"("max_turns":12,)", "", R"("max_turns" must be)"},
      {R"("b":20)", R"("b":-1)", R"(goals: "b" must be)"},
      {R"("y":0)", R"("y":[0])", R"(chance: "y" must be an array with a number for each threshold)"},
      {R"("pile")", R"("flex_ratio_settings":[],"pile")", R"("flex_ratio_settings" must be)"},
      {R"("r":1)", R"("r":0)", "at least one colour"},
      {R"("14":1}})", R"("14":1})", ""},
  };
  for (const auto& [good, bad, complaint] : cases) {
    std::string text(kOldFile);
    // The good text must occur in kOldFile; otherwise find() returns npos and replace() throws
    // std::out_of_range.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { dots_level_load(text, "seven.save"); },
                testing::ThrowsMessage<runtime::Error>(testing::AllOf(HasSubstr("seven.save"), HasSubstr(complaint))))
        << bad;
  }
}

TEST(FlexibleRatio, BlendsBetweenTheLowestThresholdAndItsPartner) {
  // A negative threshold switches its column off, and with both off the first one applies. Between
  // 10 and 30, 20 free cells lie halfway and give 0.4; outside that span the nearer end holds.
  // With 30 and 10 swapped, 15 is a quarter of the way from 0.6 to 0.2, hence 0.5. Equal
  // thresholds have no span: the second column holds up to the threshold, the first beyond it.
  const struct {
    double first, second;
    int free_cells;
    double link_ratio;
  } cases[] = {{0, -1, 99, 0.2},  {-1, -1, 5, 0.2},  {-1, 7, 5, 0.6},   {10, 30, 5, 0.2}, {10, 30, 20, 0.4},
               {10, 30, 40, 0.6}, {30, 10, 15, 0.5}, {10, 10, 10, 0.6}, {10, 10, 11, 0.2}};
  for (const auto& [first, second, free_cells, link_ratio] : cases) {
    const ratio_column columns[] = {{.threshold = first, .link_ratio = 0.2}, {.threshold = second, .link_ratio = 0.6}};
    EXPECT_DOUBLE_EQ(dots_flexible_ratio_at(columns, free_cells).link_ratio, link_ratio) << first << " " << second;
  }
}

TEST(LevelGoals, ThePacmanCountIsSplitAmongTheFirstPacmansColumnByColumn) {
  Level level = level_from({"pacman:r pacman:b", "pacman:r pacman:g"});
  level.conditions.goals = {};
  level.conditions.goals[goal_key::pacman] = 3;

  PerGoal<int> expected;
  // Going down column 0 and then column 1, the first three pacmans are red, red and blue; the
  // green one is left without a goal, and the total itself is no longer listed.
  expected[goal_key::pacman_red] = 2;
  expected[goal_key::pacman_blue] = 1;
  EXPECT_EQ(goals_in_play(level), expected);
}

TEST(HoleTiles, FollowTheNeighbouringHoles) {
  // Builds a small grid from the picture and returns the tile index chosen for the hole at the
  // given cell.
  const auto tile = [](const Picture& rows, CellPos hole) {
    return dots_autotile_get_image_index(level_from(rows).grid, hole);
  };
  EXPECT_EQ(tile({"# # #", "# # #", "# # #"}, {1, 1}), 46);
  EXPECT_EQ(tile({"# #", "# #"}, {0, 0}), 33);
  // In a row of two, the left and the right hole have their neighbour on different sides and so
  // need different tiles.
  EXPECT_EQ(tile({"# #"}, {0, 0}), 42);
  EXPECT_EQ(tile({"# #"}, {1, 0}), 44);
  EXPECT_EQ(tile({". #", "# ."}, {0, 1}), 45) << "holes that touch by a corner stand alone";
}

}  // namespace
}  // namespace puzzle
