/*
 * Builds small stories from nodes and links, runs the plot exports on them and compares the whole
 * text of the files written. The row format is checked first by itself, without a story. The other
 * tests add tabs to a plot database that the fixture has emptied, so the expected files hold just
 * what the test put in. The exports also return how many texts they wrote, and that number has to
 * agree with the rows.
 */
#include "tools/dialogue/plot_exports.h"

#include <gmock/gmock.h>

#include "tools/dialogue/plot_fixture.h"
#include "tools/dialogue/plot_rows.h"

namespace tools {
namespace {

using story::NodeType;

TEST(PlotRows, CutTextsIntoPartsAndQuoteOnlyWhatNeedsIt) {
  // The three dashes cut a text wherever they stand, so "a----b" leaves "-b" as its second part
  // and "end---" leaves an empty one. Line breaks are dropped. A part is quoted for a semicolon or
  // a quote, and quotes inside it are doubled.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Hello.", "T_A;Helen;7;Hello.;"},
      {"One.\n---\nTwo.", "T_A;Helen;7;One.;\n;;;Two.;"},
      {"line\nbreak", "T_A;Helen;7;linebreak;"},
      {"a----b", "T_A;Helen;7;a;\n;;;-b;"},
      {"end---", "T_A;Helen;7;end;\n;;;;"},
      {"a; b", "T_A;Helen;7;\"a; b\";"},
      {"say \"no\"\n---\nplain", "T_A;Helen;7;\"say \"\"no\"\"\";\n;;;plain;"},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(kivra_prepare_string_for_save("T_A", "Helen", 7, text), rows);
}

using PlotExports = PlotFixture;

TEST_F(PlotExports, OrderedExportWritesForksArmByArmAndMergesOnce) {
  // 1 forks into 2 and 3, which meet again at 6.
  add_tab("T_Michael",
          {message(7, "Michael", "after"), message(1, "Michael", "start", "D1_2"), answer(2, "a"), answer(3, "b"),
           message(4, "Michael", "a2"), message(5, "Michael", "b2"), message(6, "Michael", "joined")},
          {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 6}, {6, 7}});
  // 1 forks into 2, which ends, and 3, which runs into 4, where the branch of 5 also leads.
  add_tab("T_Helen",
          {message(1, "Helen", "fork", "3-1"), answer(2, "leaf"), answer(3, "on"), message(4, "Helen", "merge"),
           message(5, "Helen", "other", "3-2"), message(6, "Helen", "unwritten")},
          {{1, 2}, {1, 3}, {3, 4}, {5, 4}, {4, 6}});
  // The walk after the fork starts at 4, and 5 leads back there.
  add_tab("T_Loop",
          {message(1, "Wife", "fork", "2-1"), answer(2, "x"), answer(3, "y"), message(4, "Wife", "meet"),
           message(5, "Wife", "round")},
          {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 4}});

  // T_Michael gives seven texts, T_Helen four and one, T_Loop five. Node 2 of T_Helen counts twice
  // because it is written twice.
  EXPECT_EQ(kivra_process_plot().texts, 17);
  // The nodes of T_Michael are added with 7 first, yet the rows follow the links. Node 6, where
  // both arms meet, comes once after them. Tabs keep the order in which they were added, so 3-1
  // stands before 2-1.
  EXPECT_EQ(
      read_save("plot_export.csv"),
      ";\"Dialog 1-2\"\n"
      "T_Michael;Michael;1;start;\n;\nT_Michael;Player;2;a;\nT_Michael;Michael;4;a2;\n"
      ";\nT_Michael;Player;3;b;\nT_Michael;Michael;5;b2;\n"
      ";\nT_Michael;Michael;6;joined;\nT_Michael;Michael;7;after;\n\n;\n"
      ";\"Dialog 3-1\"\n"
      "T_Helen;Helen;1;fork;\n;\nT_Helen;Player;2;leaf;\n;\nT_Helen;Player;3;on;\n;\nT_Helen;Player;2;leaf;\n\n;\n"
      ";\"Dialog 3-2\"\nT_Helen;Helen;5;other;\n\n;\n"
      ";\"Dialog 2-1\"\n"
      "T_Loop;Wife;1;fork;\n;\nT_Loop;Player;2;x;\n;\nT_Loop;Player;3;y;\n"
      ";\nT_Loop;Wife;4;meet;\nT_Loop;Wife;5;round;\n\n;\n");
}

TEST_F(PlotExports, OrderedExportSortsBranchesByPlaceAndWalksThroughWhatItDoesNotWrite) {
  // The photo is added first but lies further right, 300 against 100, so its branch comes second.
  // Its own text is not written, yet the walk goes on through it and the delay to "third".
  story::PlotNode photo = message(1, "Alison", "PHOTO:beach", "5-1");
  photo.editor_x = 300;
  story::PlotNode later = message(3, "Alison", "second", "5-2");
  later.editor_x = 100;
  add_tab("T_Alison", {photo, node_of(2, NodeType::delay), later, message(4, "Alison", "third", "")}, {{1, 2}, {2, 4}});

  kivra_process_plot();
  EXPECT_EQ(read_save("plot_export.csv"),
            ";\"Dialog 5-2\"\nT_Alison;Alison;3;second;\n\n;\n"
            ";\"Dialog 5-1\"\nT_Alison;Alison;4;third;\n\n;\n");
}

TEST_F(PlotExports, FlatExportAndDumpListTabsInOrderAndNodesById) {
  add_tab("T_B",
          {message(6, "Helen", "say \"hi\"; ok"), message(1, "Helen", "a\n---\nb"), message(2, "Helen", "PHOTO:x"),
           message(3, "Helen", "PASS"), node_of(4, NodeType::delay), message(5, "Helen", "GROUP:hi")});
  add_tab("T_A", {answer(1, "first")});

  // Nodes 1, 5 and 6 of T_B and node 1 of T_A count; a text of two parts counts once. The dump
  // below also takes the PHOTO and PASS texts, which makes six.
  EXPECT_EQ(kivra_stupid_process_plot().texts, 4);
  EXPECT_EQ(read_save("stupid_plot_export.csv"),
            "T_B;Helen;1;a;\n;;;b;\nT_B;Helen;5;GROUP:hi;\nT_B;Helen;6;\"say \"\"hi\"\"; ok\";\nT_A;Player;1;first;\n");
  EXPECT_EQ(kivra_export_all_dialogs().texts, 6);
  EXPECT_EQ(read_save("dialogs.txt"), "a\n---\nb\nPHOTO:x\nPASS\nGROUP:hi\nsay \"hi\"; ok\nfirst\n");
}

TEST_F(PlotExports, MissingTextsAreThoseTheTableLacksOrLeavesEmpty) {
  add_tab("T_B", {message(1, "Helen", "has one"), message(2, "Helen", "PHOTO:x"), message(3, "Helen", "PASS"),
                  message(4, "Helen", "empty"), message(6, "Helen", "past the end"), node_of(7, NodeType::delay)});
  add_tab("T_A", {answer(2, "no array")});
  // The array for T_B covers ids 0 to 5. Ids 3 and 4 are empty in it and 6 lies past its end,
  // while T_A has no array. The photo 2 is empty too but needs no translation.
  const localisation::StoryTable table{{"T_B", {"", "text", "", "", "", "x"}}};

  EXPECT_THAT(kivra_check_missing_topics(table), testing::ElementsAre(MissingText{"T_B", 3}, MissingText{"T_B", 4},
                                                                      MissingText{"T_B", 6}, MissingText{"T_A", 2}));
}

}  // namespace
}  // namespace tools
