/*
 * Writes both kinds of table out, compares the text exactly, then gives that text to the matching
 * parser, which holds writer and parser to one line form. The other tests feed hand-made text to
 * the parsers and look at the table and the reported problems.
 */
#include "localisation/table_format.h"

#include <gmock/gmock.h>

namespace localisation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(TableFormat, AnInterfaceTableIsWrittenInItsLineFormAndReadsBack) {
  // Reading back does not return the input: the key comes back as %ok%, \r\n has become \n, and
  // the region rows and the blank one shape the text without becoming entries.
  const std::string source =
      format_interface_table({{"#region Pop-ups", "dropped"}, {"ok", "Да \"\\n\"\r\n!"}, {"#endregion", ""}, {"", ""}});
  EXPECT_EQ(source, R"(map = {}

#region Pop-ups
map["%ok%"] = "Да \"\\n\"\n!"
#endregion

return map)");

  const auto parsed = parse_interface_table(source);
  EXPECT_THAT(parsed.problems, IsEmpty());
  EXPECT_EQ(parsed.table, (InterfaceTable{{"%ok%", "Да \"\\n\"\n!"}}));
}

TEST(TableFormat, AStoryTableIsWrittenInItsLineFormAndReadsBack) {
  // An unset entry gets no line while an empty one does, yet both read back as empty because
  // array(4, "") fills the gaps.
  const std::string source = format_story_table({{"T_(A)", {std::nullopt, "Hi.\n---\n50%", std::nullopt, ""}}});
  EXPECT_EQ(source, R"x(map_of_translated_plot = {}

#region T_(A)
arr = array(4, "")
arr[1] = "Hi.\n---\n50%"
arr[3] = ""

map_of_translated_plot["T_(A)"] = arr
#endregion

return map_of_translated_plot)x");

  const auto parsed = parse_story_table(source);
  EXPECT_THAT(parsed.problems, IsEmpty());
  EXPECT_EQ(parsed.table, (StoryTable{{"T_(A)", {"", "Hi.\n---\n50%", "", ""}}}));
}

TEST(TableFormat, ABadLineIsNamedAndCostsOnlyItself) {
  const auto parsed = parse_story_table(R"(map_of_translated_plot = {}
arr = array(99999999999, "")
arr = array(3, "")
arr[0] = "open
arr[1] = "bad \q"
arr[3] = "outside"
arr[2] = "good"
map_of_translated_plot["T"] = arr)");
  EXPECT_EQ(parsed.table, (StoryTable{{"T", {"", "", "good"}}}));
  EXPECT_THAT(parsed.problems, ElementsAre(StartsWith("line 2: "), StartsWith("line 4: "), StartsWith("line 5: "),
                                           StartsWith("line 6: "), StartsWith("line 8: ends before")));
}

TEST(TableFormat, AnEmptyFileAndAnEditorsLineEndsAreFine) {
  EXPECT_THAT(parse_story_table("").problems, IsEmpty());
  const auto parsed = parse_interface_table("\xEF\xBB\xBFmap = {}\r\nmap[\"%a%\"] = \"A\"\r\nreturn map\r\n");
  EXPECT_THAT(parsed.problems, IsEmpty());
  EXPECT_EQ(parsed.table.at("%a%"), "A");
}

}  // namespace
}  // namespace localisation
