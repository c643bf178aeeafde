/*
 * Feeds small byte strings to the CSV reader and compares the grids that come back, then reads
 * files from a test save folder through the import and the printing tool. The table of cases goes
 * through parse, which puts a byte order mark before the bytes, and rows_of, which turns the grid
 * into strings. The tests of odd bytes and of cell counts call csv_parse without the mark. Faults
 * arrive as runtime::Error, and their wording is checked too.
 */
#include "tools/dialogue/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/to_text.h"
#include "runtime/diagnostics.h"
#include "support/test_game.h"
#include "tools/dialogue/dialogue_commands.h"

namespace tools {
namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr CsvOptions kTexts{.force_strings = true, .cell_delimiter = U';'};
constexpr CsvOptions kLineFeeds{.force_strings = true, .cell_delimiter = U';', .newline_alt = true};

// A number is shown as "#" and its value, so that it is told from a text.
Rows rows_of(const CsvGrid& grid) {
  // Each row is filled up to the width of the grid, so a row that gave fewer cells shows "" in the
  // rest.
  Rows rows(grid.height());
  for (std::size_t row = 0; row < grid.height(); ++row) {
    for (std::size_t column = 0; column < grid.width(); ++column) {
      const CsvCell& cell = grid.cell(column, row);
      // A fraction is written with two decimals and a whole number with none: -3.5 becomes
      // "#-3.50" and 12 becomes "#12".
      rows[row].push_back(std::holds_alternative<double>(cell) ? "#" + core::to_text(std::get<double>(cell))
                                                               : std::get<std::string>(cell));
    }
  }
  return rows;
}

Rows parse(std::string_view bytes, const CsvOptions& options = {}) {
  return rows_of(csv_parse(std::string(kBom) + std::string(bytes), options, "test.csv"));
}

TEST(CsvReader, ReadsRowsCellsAndQuotes) {
  struct Case {
    std::string_view bytes;
    CsvOptions options;
    Rows rows;
  };
  // A delimiter at the very end of the text opens no further cell, but before a row end it does,
  // and without force_strings that empty cell is the number 0. "1.2.3" and "-" also become 0,
  // while "1e5" and "+1" stay texts. Without newline_alt a bare line feed ends no row and is
  // dropped outside quotes, so "b\nc" gives "bc".
  const Case cases[] = {
      {"", {}, {{""}}},
      {"a,b\r\n", {}, {{"a", "b"}}},
      {"a,b", {}, {{"a", "b"}}},
      {"a,b,", {}, {{"a", "b"}}},
      {"a,b,\r\n", {}, {{"a", "b", "#0"}}},
      {"a\r\nb,c,d\r\ne,f", {}, {{"a", "", ""}, {"b", "c", "d"}, {"e", "f", ""}}},
      {"a;;b\r\n\r\nc", kTexts, {{"a", "", "b"}, {"", "", ""}, {"c", "", ""}}},
      {"a;\"\";b", kTexts, {{"a", "", "b"}}},
      {"\"say \"\"hi\"\"\";\"\"\"x\"\"\"", kTexts, {{"say \"hi\"", "\"x\""}}},
      {"\"a;b\";c", kTexts, {{"a;b", "c"}}},
      {"x\"y;z\"w", kTexts, {{"xy;zw"}}},
      {"12,-3.5,\"12\",1e5,+1, 2", {}, {{"#12", "#-3.50", "12", "1e5", "+1", " 2"}}},
      {"12;-3.5", kTexts, {{"12", "-3.5"}}},
      {"1.2.3,-,", {}, {{"#0", "#0"}}},
      {"one\\ntwo;\"in\\nquotes\";a\\b", kTexts, {{"one\rtwo", "in\rquotes", "a\\b"}}},
      {"a;b\nc;d\n", kTexts, {{"a", "bc", "d"}}},
      {"a;b\nc;d\r\n", kLineFeeds, {{"a", "b"}, {"c", "d"}}},
      {"a\r;b", kLineFeeds, {{"a", "b"}}},
      {"\"x\r\ny\nz\";w", kTexts, {{"x\ry\nz", "w"}}},
      {"\"x\r\ny\";w", kLineFeeds, {{"x\r\ny", "w"}}},
      {"ж;€;😀\r\nа;б", kTexts, {{"ж", "€", "😀"}, {"а", "б", ""}}},
      {"\"open;never closed\r\nrow", kTexts, {{"open;never closed\rrow"}}},
  };
  for (const Case& test : cases) EXPECT_EQ(parse(test.bytes, test.options), test.rows) << test.bytes;
}

TEST(CsvReader, TakesBytesThatAreNoUtf8ForCharactersOfTheirValue) {
  const CsvGrid grid = csv_parse("a\xFF;\xC3", kTexts, "latin.csv");
  EXPECT_EQ(grid.text(0, 0), "a\u00FF");
  // A two-byte character cut short by the end keeps the bits that it had.
  EXPECT_EQ(grid.text(1, 0), std::string("\x03", 1));
}

TEST(CsvReader, CountsTheCellsThatEachRowGave) {
  const CsvGrid grid = csv_parse("a;b;c\r\nd\r\n\r\n", kTexts, "counts.csv");
  ASSERT_EQ(grid.height(), 3U);
  // The width is 3, but the second row gave one cell and the blank third line counts as a row of
  // one empty cell. The last row end adds no fourth row.
  EXPECT_EQ(grid.cells_in_row(0), 3U);
  EXPECT_EQ(grid.cells_in_row(1), 1U);
  EXPECT_EQ(grid.cells_in_row(2), 1U);
}

using CsvFile = support::TestGame;

// Empty when the tool runs through.
std::string error_of(const Arguments& arguments) {
  std::ostringstream out;
  // Another kind of exception is not caught here, so it fails the calling test instead of passing
  // for a refusal.
  try {
    run_csv_import(arguments, out);
  } catch (const runtime::Error& error) {
    return error.what();
  }
  return "";
}

TEST_F(CsvFile, IsReadFromTheSaveFolderAndAMissingOneIsAnError) {
  write_save("for translate/a.csv", std::string(kBom) + "x;y\r\n");
  EXPECT_EQ(rows_of(kivra_csv_import("for translate/a.csv", kTexts)), (Rows{{"x", "y"}}));
  try {
    kivra_csv_import("for translate/none.csv");
    FAIL() << "a missing file was read";
  } catch (const runtime::Error& error) {
    EXPECT_NE(std::string(error.what()).find("none.csv: the file is missing"), std::string::npos) << error.what();
  }
}

TEST_F(CsvFile, IsPrintedByTheToolWithTheArgumentsGivenAndDefaultsForTheRest) {
  write_save("grid.csv", std::string(kBom) + "a,12\r\n'b;c';\"\"\nd");
  // After the file name come force_strings, the cell delimiter, the string delimiter and
  // newline_alt. An empty argument takes the default, which lets the third case set the last one
  // alone; "1" and "true" both switch an option on.
  const std::pair<Arguments, std::string_view> cases[] = {
      {{"grid.csv"}, "[\"a\",12.0]\n[\"'b;c';d\",\"\"]\n"},
      {{"grid.csv", "true", ";", "'", "1"}, "[\"a,12\",\"\"]\n[\"b;c\",\"\\\"\\\"\"]\n[\"d\",\"\"]\n"},
      {{"grid.csv", "", "", "", "true"}, "[\"a\",12.0]\n[\"'b;c';\",\"\"]\n[\"d\",\"\"]\n"},
  };
  for (const auto& [arguments, printed] : cases) {
    std::ostringstream out;
    run_csv_import(arguments, out);
    EXPECT_EQ(out.str(), printed) << arguments.size();
  }
  for (const Arguments& arguments : {Arguments{"grid.csv", "", ";;"}, Arguments{"grid.csv", "", "", "''"}}) {
    EXPECT_EQ(error_of(arguments), "Delimiters must be one character") << arguments.size();
  }
  EXPECT_EQ(error_of({"grid.csv", "yes"}), "\"yes\" is neither true nor false");
}

}  // namespace
}  // namespace tools
