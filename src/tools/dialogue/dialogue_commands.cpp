/*
 * Runs the dialogue tools on text arguments and prints what they return. Arguments go by position:
 * a required one is read with `at()`, which throws when it is absent, while an optional one that
 * is absent or empty takes its default. Arguments are converted before the tool is called, so a
 * malformed flag, delimiter, language number or story table ends the command with a
 * `runtime::Error` first.
 */
#include "tools/dialogue/dialogue_commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

#include "core/from_text.h"
#include "localisation/language.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "runtime/utf8.h"
#include "tools/dialogue/csv_reader.h"
#include "tools/dialogue/plot_exports.h"
#include "tools/dialogue/reputation_report.h"
#include "tools/dialogue/translation_import.h"

namespace tools {
namespace {

// `what` names the things counted, as in "path: 12 texts".
void report_written(const WrittenFile& file, std::string_view what, std::ostream& out) {
  out << fmt::format("{}: {} {}\n", file.path, file.texts, what);
}

localisation::StoryTable story_table_named(const std::string& name) {
  // A language code wins over a file of the same name; any other name is read as a file.
  if (std::ranges::find(localisation::language_codes, name) != localisation::language_codes.end()) {
    return localisation::language_plot_locale(name);
  }
  const std::optional<std::string> source = platform::files().read(name);
  const std::string path = platform::files().path_of(name);
  if (!source) throw runtime::Error(fmt::format("{}: the file is missing", path));
  localisation::ParsedTable<localisation::StoryTable> parsed = localisation::parse_story_table(*source);
  // One problem is enough to refuse the whole table, and only the first is reported.
  if (!parsed.problems.empty()) throw runtime::Error(fmt::format("{}: {}", path, parsed.problems.front()));
  return std::move(parsed.table);
}

// An argument left empty keeps its default.
bool truth_argument(const Arguments& arguments, std::size_t at, bool default_value) {
  if (at >= arguments.size() || arguments[at].empty()) return default_value;
  const std::string& word = arguments[at];
  // Only these four spellings count, in lower case: "True" or "yes" throws.
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  throw runtime::Error(fmt::format("\"{}\" is neither true nor false", word));
}

char32_t delimiter_argument(const Arguments& arguments, std::size_t at, char32_t default_value) {
  if (at >= arguments.size() || arguments[at].empty()) return default_value;
  // Decoded before it is measured, so that the limit is one character and not one byte: "§" takes
  // two bytes and passes, ";;" is refused.
  const std::u32string characters = runtime::utf8_decode(arguments[at]);
  if (characters.size() != 1) throw runtime::Error("Delimiters must be one character");
  return characters.front();
}

// Slots without a value are left out: a tab with three slots, one of them unset, adds 2.
std::size_t count_texts(const localisation::StoryTexts& texts) {
  std::size_t count = 0;
  for (const auto& [tab, slots] : texts)
    count += static_cast<std::size_t>(std::ranges::count_if(slots, [](const auto& slot) { return slot.has_value(); }));
  return count;
}

}  // namespace

void run_export_all_dialogs(const Arguments& /*none*/, std::ostream& out) {
  report_written(kivra_export_all_dialogs(), "texts", out);
}

void run_process_plot(const Arguments& /*none*/, std::ostream& out) {
  report_written(kivra_process_plot(), "messages", out);
}

void run_stupid_process_plot(const Arguments& /*none*/, std::ostream& out) {
  report_written(kivra_stupid_process_plot(), "messages", out);
}

void run_check_missing_topics(const Arguments& arguments, std::ostream& out) {
  // The table is found and parsed first, so a bad name throws before anything is printed.
  const std::vector<MissingText> missing = kivra_check_missing_topics(story_table_named(arguments.at(0)));
  for (const MissingText& text : missing) out << fmt::format("MISSING {} {}\n", text.tab_name, text.id);
  out << fmt::format("{} texts missing\n", missing.size());
}

void run_csv_plot_process(const Arguments& arguments, std::ostream& out) {
  const PlotImport import = kivra_csv_plot_process(arguments.at(0));
  out << fmt::format("{}: {} texts in {} tabs\n", import.path, count_texts(import.texts), import.texts.size());
}

void run_csv_interface_process(const Arguments& arguments, std::ostream& out) {
  const std::optional<int> language = core::int_from_text(arguments.at(1));
  // Text that is no whole number and a negative number are refused alike; -1 would be the column
  // of the keys. No upper limit is tested here.
  if (!language || *language < 0) {
    throw runtime::Error(
        fmt::format("the language \"{}\" is not a column: 0 is the one after the keys", arguments.at(1)));
  }
  out << kivra_csv_interface_process(arguments.at(0), *language) << '\n';
}

void run_csv_import(const Arguments& arguments, std::ostream& out) {
  // The defaults come from `CsvOptions` itself, so the command follows any change there. Empty
  // arguments hold the places of those left alone: FILE "" ";" changes the cell delimiter only.
  const CsvOptions defaults;
  const CsvOptions options{.force_strings = truth_argument(arguments, 1, defaults.force_strings),
                           .cell_delimiter = delimiter_argument(arguments, 2, defaults.cell_delimiter),
                           .string_delimiter = delimiter_argument(arguments, 3, defaults.string_delimiter),
                           .newline_alt = truth_argument(arguments, 4, defaults.newline_alt)};
  const CsvGrid grid = kivra_csv_import(arguments.at(0), options);
  for (std::size_t row = 0; row < grid.height(); ++row) {
    runtime::Json cells = runtime::Json::array();
    // Runs to the width of the grid and not of the row, so each array has the same length and
    // short rows end in empty texts.
    for (std::size_t column = 0; column < grid.width(); ++column) {
      // The visitor gets the cell in its own type, which is what keeps a number a number in the
      // JSON; `grid.text()` would make it a string.
      std::visit([&cells](const auto& value) { cells.push_back(value); }, grid.cell(column, row));
    }
    out << runtime::json_text(cells) << '\n';
  }
}

void run_reputation_process_plot(const Arguments& /*none*/, std::ostream& out) {
  // The report is printed as it comes, with no line end added.
  out << kivra_reputation_process_plot();
}

}  // namespace tools
