// Translators' spreadsheets, damaged: the CSV reader and the imports never crash, and an import either writes a
// table that reads back as it was imported or names the file and the row and writes nothing.
#include <gmock/gmock.h>

#include <filesystem>

#include "core/strings.h"
#include "localisation/table_format.h"
#include "runtime/diagnostics.h"
#include "support/mutator.h"
#include "support/test_game.h"
#include "tools/dialogue/csv_reader.h"
#include "tools/dialogue/translation_import.h"

namespace tools {
namespace {

using testing::HasSubstr;

constexpr int kCases = 3000;
constexpr int kImportCases = 1500;

const std::vector<std::string> kPlotSeeds{
    "\xEF\xBB\xBF;\"Dialog 1-1\"\nT_B;Helen;5;Fünf;\n;\n;;;zwei;\n\n;;7;;\n;;;drei;\nT_B;Player;1;;\n",
    "T_A;Helen;2;\"Start; \"\"quoted\"\"\nback\\slash\";\r\nT_A;Helen;3;alt;\r\n;;;Teil;\r\n",
};
const std::vector<std::string> kInterfaceSeeds{
    "#region Pop-ups;;\r\npop_up_ok;OK;ОК\r\nmulti;one#two;раз###два\r\nchat_interception;Wiretap #;Прослушка #\r\n"
    "quote;\"say \"\"hi\"\"\";\"скажи \"\"привет\"\"\"\r\n;;\r\n;alone;один\r\n#endregion\r\n",
    "\xEF\xBB\xBF"
    "disclaimer;A.###B.;А.###Б.\nkey;\"two\nlines\";\"две\nстроки\"\n",
};

// The tables keep one kind of line break.
std::string with_line_feeds(const std::string& text) {
  return core::string_replace_all(core::string_replace_all(text, "\r\n", "\n"), "\r", "\n");
}

class CsvFuzz : public support::TestGame {
 protected:
  // Runs the import on damaged copies of the seeds; `check` sees the table it wrote.
  void fuzz_import(const std::vector<std::string>& seeds, std::string_view written, const std::function<void()>& import,
                   const std::function<void(const std::string&)>& check) {
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < kImportCases; ++i) {
      const std::string damaged = mutator.mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
      write_save("for translate/fuzz.csv", damaged);
      std::filesystem::remove(save_folder.path(written));
      try {
        import();
        check(read_save(written));
        ++accepted;
      } catch (const runtime::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("fuzz.csv: row ")) << "case " << i;
        EXPECT_FALSE(std::filesystem::exists(save_folder.path(written))) << "case " << i;
        ++refused;
      } catch (const std::exception& error) {
        ADD_FAILURE() << "case " << i << ": " << error.what() << "\n" << damaged.substr(0, 200);
      }
    }
    // Damage that only ever fails, or never does, would leave one of the two ways untried.
    EXPECT_GT(accepted, kImportCases / 10);
    EXPECT_GT(refused, kImportCases / 100) << accepted;
  }

  support::Mutator mutator{11};
};

TEST_F(CsvFuzz, ReaderGivesEvenGridsWithEveryOption) {
  const CsvOptions options[] = {{}, {.force_strings = true, .cell_delimiter = U';', .newline_alt = true}};
  std::vector<std::string> seeds = kPlotSeeds;
  seeds.insert(seeds.end(), kInterfaceSeeds.begin(), kInterfaceSeeds.end());
  seeds.emplace_back("1,-2.5,\"3\",1.2.3,-\r\nx,\"a,b\",\"c\r\nd\"\r\n");
  for (int i = 0; i < kCases; ++i) {
    const std::string damaged = mutator.mutate(seeds[static_cast<std::size_t>(i) % seeds.size()]);
    const CsvGrid grid = csv_parse(damaged, options[i % 2], "fuzz.csv");
    ASSERT_GE(grid.height(), 1U);
    for (std::size_t row = 0; row < grid.height(); ++row) {
      ASSERT_LE(grid.cells_in_row(row), grid.width()) << "case " << i;
      for (std::size_t column = 0; column < grid.width(); ++column) grid.text(column, row);
    }
  }
}

TEST_F(CsvFuzz, PlotImportWritesWhatItReadOrNothing) {
  PlotImport imported;
  fuzz_import(
      kPlotSeeds, "translated_plot_fuzz", [&] { imported = kivra_csv_plot_process("fuzz.csv"); },
      [&](const std::string& table) {
        const auto parsed = localisation::parse_story_table(table);
        ASSERT_THAT(parsed.problems, testing::IsEmpty()) << table.substr(0, 300);
        for (const auto& [tab, texts] : imported.texts) {
          for (std::size_t id = 0; id < texts.size(); ++id) {
            if (texts[id]) {
              EXPECT_EQ(parsed.table.at(tab).at(id), with_line_feeds(*texts[id])) << tab << " " << id;
            }
          }
        }
      });
}

TEST_F(CsvFuzz, InterfaceImportWritesATableThatReadsOrNothing) {
  for (const int language : {0, 1}) {
    const std::string written = "translated_fuzz_" + std::to_string(language);
    fuzz_import(
        kInterfaceSeeds, written, [&] { kivra_csv_interface_process("fuzz.csv", language); },
        [](const std::string& table) {
          // A key that the sheet gives twice is written twice, as the sheet has it; the reader keeps the later.
          EXPECT_THAT(localisation::parse_interface_table(table).problems, testing::Each(HasSubstr("is set twice")))
              << table.substr(0, 300);
        });
  }
}

}  // namespace
}  // namespace tools
