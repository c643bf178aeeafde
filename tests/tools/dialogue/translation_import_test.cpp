/*
 * Runs CSV files from the "for translate" folder through the plot import and the interface import
 * and checks the tables that they write to the save folder. For round trips the story is exported,
 * imported and then shown through the new table, so the exporter, the importer, the table parser
 * and the lookup of shown texts must all agree. A refused file has to name its row and leave no
 * table. ShippedStory keeps the story that the game loads, while TranslationImport starts with
 * none and adds its own tabs.
 */
#include "tools/dialogue/translation_import.h"

#include <gtest/gtest.h>

#include "core/strings.h"
#include "localisation/current_language.h"
#include "runtime/diagnostics.h"
#include "story/message_text.h"
#include "tools/dialogue/plot_exports.h"
#include "tools/dialogue/plot_fixture.h"

namespace tools {
namespace {

using TranslationImport = PlotFixture;

// Shows the story through the table, as the game does, and says which node then shows another text.
std::string first_changed_text(std::string_view table_source) {
  const auto parsed = localisation::parse_story_table(table_source);
  // The problem comes back in the same string as a changed node would, so a test that expects ""
  // fails with the reason in its message.
  if (!parsed.problems.empty()) return parsed.problems.front();
  // The table stays in the current language after the call; the next call replaces it.
  localisation::current_language().map_of_translated_plot = parsed.table;
  for (const story::PlotTab& tab : story::plot_database().tabs) {
    for (const story::PlotNode& node : tab.nodes()) {
      if (node.is_message() && story::message_get_shown_text(node) != node.text) {
        return tab.name() + " " + std::to_string(node.id);
      }
    }
  }
  return "";
}

using ShippedStory = support::TestGame;

TEST_F(ShippedStory, ComesBackFromExportAndImportUntouched) {
  // With no story there would be no node to compare, and the round trip would pass without having
  // tested anything.
  ASSERT_GT(story::plot_database().tabs.size(), 20U) << "the shipped story is not loaded";
  const WrittenFile exported = kivra_process_plot();
  // The export writes to the top of the save folder but the import reads from "for translate", so
  // the file is copied over unchanged.
  write_save("for translate/plot_export.csv", read_save("plot_export.csv"));

  const PlotImport imported = kivra_csv_plot_process("plot_export.csv");
  EXPECT_EQ(imported.path, save_folder.path("translated_plot_plot_export"));
  EXPECT_GT(exported.texts, 1000);
  EXPECT_EQ(first_changed_text(read_save("translated_plot_plot_export")), "");
}

TEST_F(TranslationImport, GivesBackQuotesSemicolonsAndPartsWithEitherRowEnd) {
  // The second part is a lone quote, which the export has to quote and double. The semicolons and
  // the backslash test the other characters that the CSV or the table could take for their own.
  add_tab("T_Michael",
          {message(1, "Michael", "Start; \"quoted\"\n---\n\"\n---\nback\\slash", "0-1"), answer(2, "x;y"),
           message(3, "Michael", "PHOTO:beach"), message(4, "Michael", "PASS"), message(5, "Michael", "last")},
          {{1, 2}, {2, 3}, {3, 4}, {4, 5}});
  kivra_process_plot();
  const std::string rows = read_save("plot_export.csv");
  // The second pass gives the same rows with a carriage return before each line feed, as a
  // spreadsheet program may save them.
  for (const std::string& csv : {rows, core::string_replace_all(rows, "\n", "\r\n")}) {
    write_save("for translate/fixture.csv", csv);
    const PlotImport imported = kivra_csv_plot_process("fixture.csv");
    // The array is indexed by node id, so a highest id of 5 needs six places and place 0 stays
    // unused.
    ASSERT_EQ(imported.texts.at("T_Michael").size(), 6U);
    EXPECT_EQ(imported.texts.at("T_Michael")[1], "Start; \"quoted\"\n---\n\"\n---\nback\\slash");
    // The export leaves out the photo, so its place holds no text, and the story must then show
    // the node's own.
    EXPECT_FALSE(imported.texts.at("T_Michael")[3]);
    EXPECT_EQ(first_changed_text(read_save("translated_plot_fixture")), "");
  }
}

TEST_F(TranslationImport, ReadsEntriesAndFurtherPartsAndPassesOverTheRest) {
  // The row that holds just the id 7 is passed over and does not end the entry before it, so
  // "drei" still joins node 5. The second row for node 2 of T_A replaces "alt", and "Teil" then
  // joins "neu".
  write_save("for translate/de.csv",
             ";\"Dialog 1-1\"\n"
             "T_B;Helen;5;Fünf;\n;\n;;;zwei;\n\n;;7;;\n;;;drei;\n"
             "T_B;Player;1;;\n"
             "T_A;Helen;2;alt;\nT_A;Helen;2;neu;\n;;;Teil;\n");
  const PlotImport imported = kivra_csv_plot_process("de.csv");
  EXPECT_EQ(imported.path, save_folder.path("translated_plot_de"));
  // The tabs are sorted by name although T_B came first. Each array is one longer than its highest
  // id: 3 for id 2 and 6 for id 5. The empty entry 1 still gets its line, while ids without an
  // entry get none.
  EXPECT_EQ(read_save("translated_plot_de"),
            "map_of_translated_plot = {}\n\n"
            "#region T_A\narr = array(3, \"\")\narr[2] = \"neu\\n---\\nTeil\"\n\n"
            "map_of_translated_plot[\"T_A\"] = arr\n#endregion\n\n"
            "#region T_B\narr = array(6, \"\")\narr[1] = \"\"\narr[5] = \"Fünf\\n---\\nzwei\\n---\\ndrei\"\n\n"
            "map_of_translated_plot[\"T_B\"] = arr\n#endregion\n\n"
            "return map_of_translated_plot");
}

TEST_F(TranslationImport, RefusesABadFileWithItsRowAndWritesNothing) {
  // Rows are counted from 1 and the heading counts as one. In the first case row 1 is good, so the
  // import may not write a table before it has read every row.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"T_A;Helen;1;a;\nT_A;Helen;x;b;\n", "bad.csv: row 2: the id \"x\" is not a whole number"},
      {"T_A;Helen;-1;a;\n", "row 1: the id \"-1\""},
      {"T_A;Helen;;a;\n", "row 1: the id \"\""},
      {";\"Dialog 1-1\"\n;;;part;\n", "row 2: a further part comes before any entry"},
      {";\"Dialog 1-1\"\nT_A;Helen;3\n", "row 2: 3 columns, where an entry needs 4"},
  };
  for (const auto& [csv, fault] : cases) {
    write_save("for translate/bad.csv", csv);
    try {
      kivra_csv_plot_process("bad.csv");
      ADD_FAILURE() << "accepted " << csv;
    } catch (const runtime::Error& error) {
      EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
    }
    EXPECT_EQ(read_save("translated_plot_bad"), "") << csv;
  }
  EXPECT_THROW(kivra_csv_plot_process("none.csv"), runtime::Error);
  EXPECT_THROW(kivra_csv_plot_process("../plot_export.csv"), runtime::Error);
}

TEST_F(TranslationImport, MakesAnInterfaceTableFromOneLanguageColumn) {
  // The first column is the key and language n stands in column n + 1, counted from 0. A # turns
  // into a line break in "multi" but stays as it is in "chat_interception" and "disclaimer". The
  // row of empty cells becomes a blank line, and the row without a key is kept under "%%".
  write_save("for translate/ui.csv",
             "#region Pop-ups;;\r\n"
             "pop_up_ok;OK;ОК\r\n"
             "multi;one#two;раз###два\r\n"
             "chat_interception;Wiretap #;Прослушка #\r\n"
             "disclaimer;A.###B.;А.###Б.\r\n"
             "quote;\"say \"\"hi\"\"\";\"скажи \"\"привет\"\"\"\r\n"
             ";;\r\n"
             ";alone;один\r\n"
             "#endregion\r\n");
  EXPECT_EQ(kivra_csv_interface_process("ui.csv", 1), save_folder.path("translated_ui_1"));
  const std::string source = read_save("translated_ui_1");
  EXPECT_EQ(source,
            "map = {}\n\n#region Pop-ups\nmap[\"%pop_up_ok%\"] = \"ОК\"\nmap[\"%multi%\"] = \"раз\\n\\n\\nдва\"\n"
            "map[\"%chat_interception%\"] = \"Прослушка #\"\nmap[\"%disclaimer%\"] = \"А.###Б.\"\n"
            "map[\"%quote%\"] = \"скажи \\\"привет\\\"\"\n\nmap[\"%%\"] = \"один\"\n#endregion\nreturn map");
  const auto parsed = localisation::parse_interface_table(source);
  EXPECT_TRUE(parsed.problems.empty());
  EXPECT_EQ(parsed.table.at("%quote%"), "скажи \"привет\"");

  kivra_csv_interface_process("ui.csv", 0);
  EXPECT_NE(read_save("translated_ui_0").find("map[\"%pop_up_ok%\"] = \"OK\""), std::string::npos);
  try {
    kivra_csv_interface_process("ui.csv", 2);
    ADD_FAILURE() << "read a column that the file lacks";
  } catch (const runtime::Error& error) {
    // Row 1 is a region line and needs no language column, so the first row to fail is row 2: the
    // key and three languages make four columns.
    EXPECT_NE(std::string(error.what()).find("ui.csv: row 2: 3 columns, where the language 2 needs 4"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(read_save("translated_ui_2"), "");
}

TEST_F(TranslationImport, RefusesARegionMarkThatWouldNotReadAsARegionLine) {
  // The mark has to open the line, and the cell may not hold a line break, since the table would
  // then carry the rest of it on a line of its own.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ok;OK\r\nPop-ups #region;x\r\n", "bad.csv: row 2: \"Pop-ups #region\" is not one region line"},
      {"\"#region A\r\nok;OK\";x\r\n", "bad.csv: row 1: \"#region A\r\nok;OK\" is not one region line"},
  };
  for (const auto& [csv, fault] : cases) {
    write_save("for translate/bad.csv", csv);
    try {
      kivra_csv_interface_process("bad.csv", 0);
      ADD_FAILURE() << "accepted " << csv;
    } catch (const runtime::Error& error) {
      EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
    }
    EXPECT_EQ(read_save("translated_bad_0"), "") << csv;
  }
  // Spaces and tabs before the mark are accepted.
  write_save("for translate/good.csv", " \t#region A;\r\n#endregion B;\r\n");
  kivra_csv_interface_process("good.csv", 0);
  EXPECT_TRUE(localisation::parse_interface_table(read_save("translated_good_0")).problems.empty());
}

}  // namespace
}  // namespace tools
