/*
 * Tests the level editor's batch jobs on files in a temporary data folder. The fixture builds a
 * level in the old form, the tests write it under level names, run a job and compare the files it
 * leaves. The shipped levels are visible to the jobs as well, so tests of whole lists look only
 * for the entries they care about.
 */
#include "tools/level_editor/batch_tools.h"

#include <gtest/gtest.h>

#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "support/test_game.h"
#include "tools/level_editor/level_folder.h"

namespace tools {
namespace {
using namespace puzzle;
using namespace runtime;

class BatchTools : public support::TestGame {
 protected:
  // A level of the old form, whose ratios and colour bags are single numbers.
  static Json old_form_level() {
    LevelConditions conditions;
    conditions.max_turns = 25;
    conditions.is_color_enabled[dots_color::green] = true;
    Grid<dots_cell> grid(2, 1);
    grid[{1, 0}].object = dots_entry{.type = dots_type::stone, .hp = 2};
    // Starts from a level saved in today's form, then drops the newer settings and puts single
    // numbers where the pairs would be, so the rest of the file stays valid.
    Json level =
        json_parse_or_throw(dots_level_save(grid, conditions, Datetime::from_civil({2024, 5, 6, 7, 8, 0})), "");
    level.erase("flex_ratio_settings");
    level["goals"].erase("flex_ratio_settings");
    level["goals"]["link_ratio"] = 0.45;
    level["goals"]["square_ratio"] = 0.3;
    level["goals"]["reduced_link_ratio"] = 0.2;
    level["goals"]["reduced_square_ratio"] = 0;
    for (const char* color : {"r", "g", "b", "y", "p"}) level["chance"][color] = 9;
    return level;
  }
};

TEST_F(BatchTools, AnOldFormLevelIsWrittenBackInColumnsAndKeepsAllElse) {
  const Json old = old_form_level();
  // The added line break lets the test see that the file was really rewritten, since the written
  // form has none.
  write_data(level_file_name("12.3"), json_text(old) + "\n");
  debug_force_save_to_flex_verison("12.3");
  const std::string written = data_folder.read(level_file_name("12.3"));
  EXPECT_EQ(written.find('\n'), std::string::npos);
  Json expected = old;
  // The single number becomes the first column and the second is zero: 0.45 turns into [0.45, 0].
  expected["goals"]["link_ratio"] = Json::array({0.45, 0});
  expected["goals"]["square_ratio"] = Json::array({0.3, 0});
  expected["goals"]["reduced_link_ratio"] = Json::array({0.2, 0});
  expected["goals"]["reduced_square_ratio"] = Json::array({0, 0});
  for (const char* color : {"r", "g", "b", "y", "p"}) expected["chance"][color] = Json::array({9, 0});
  EXPECT_EQ(json_parse_or_throw(written, ""), expected);

  // Once more changes nothing.
  debug_force_save_to_flex_verison("12.3");
  // Now the input already has columns. A job that wrapped them again would give [[0.45, 0], 0].
  EXPECT_EQ(data_folder.read(level_file_name("12.3")), written);
  // The game's own reader must also find the old number in the first column.
  EXPECT_EQ(dots_level_read(level_file_name("12.3")).conditions.ratios[0].link_ratio, 0.45);
}

TEST_F(BatchTools, ANameOrALevelThatIsNoGoodWritesNothing) {
  // The JSON breaks off after a key. The job must throw before it touches the file, which is then
  // compared byte for byte.
  write_data(level_file_name("bad"), "{\"level_w\":");
  EXPECT_THROW(debug_force_save_to_flex_verison("bad"), Error);
  EXPECT_EQ(data_folder.read(level_file_name("bad")), "{\"level_w\":");
  // A name that leads out of the level folder is refused.
  EXPECT_THROW(debug_force_save_to_flex_verison("../12.3"), Error);
}

TEST_F(BatchTools, TheTurnsTableHasALineForEachLevelAndMinusOneWithoutABudget) {
  write_data(level_file_name("zz.1"), json_text(old_form_level()));
  Json without_budget = old_form_level();
  // Without max_turns the level has no budget, which the table shows as -1, where the other level
  // has its 25.
  without_budget["goals"].erase("max_turns");
  write_data(level_file_name("zz.2"), json_text(without_budget));
  dots_export_info();
  const std::string table = read_save("quendrel_levels_turns_number.csv");
  // Matching both lines as one string also checks that they are neighbours and in order.
  EXPECT_NE(table.find("\nquendrel_zz.1.save;25;\nquendrel_zz.2.save;-1;\n"), std::string::npos) << table;
  // The test never wrote level 1.1, so this line shows that shipped levels are listed too.
  EXPECT_NE(table.find("quendrel_1.1.save;"), std::string::npos);
}

TEST_F(BatchTools, LevelFilesGoByTheCodesOfTheirNames) {
  write_data(level_file_name("abc"), "");
  write_data(level_file_name("Abc"), "");
  write_data("levels/other_file.save", "");
  std::vector<std::string> names;
  for (const LevelFile& file : list_level_files()) {
    // The list holds the shipped levels as well, so only the names that tell something about the
    // order are kept, and any "other" that slipped in.
    if (file.name == "10.1" || file.name == "2.1" || file.name.ends_with("bc") ||
        file.name.find("other") != std::string::npos) {
      names.push_back(file.name);
    }
  }
  // Names compare character by character, not as numbers: "10.1" comes before "2.1" because '1' is
  // below '2', and "Abc" before "abc" because capitals have lower codes. The file without the
  // level name pattern is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"10.1", "2.1", "Abc", "abc"}));
}

}  // namespace
}  // namespace tools
