/*
 * Reads a translators' CSV file into memory, checks it row by row and writes it out as a text
 * table. The story import collects texts by tab and node id and remembers the last entry, so that
 * rows without a tab can extend it. The interface import takes the key and one language column and
 * keeps the rows in file order. Both build the whole result before they call their export
 * function, so a fault thrown on the way leaves no half-written table.
 */
#include "tools/dialogue/translation_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/from_text.h"
#include "core/strings.h"
#include "platform/files.h"
#include "runtime/diagnostics.h"
#include "tools/dialogue/csv_reader.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr std::size_t kTabColumn = 0;
constexpr std::size_t kIdColumn = 2;
constexpr std::size_t kTextColumn = 3;
constexpr std::size_t kPlotColumns = 4;
constexpr std::size_t kKeyColumn = 0;
// The story tables refuse longer arrays.
constexpr int kLargestId = 999'999;
constexpr std::string_view kPartSeparator = "\n---\n";
// Their texts show a "#" of their own.
constexpr std::array<std::string_view, 2> kKeysKeepingHash{"chat_interception", "disclaimer"};

// Names the slot that a further part is added to. It is set only after that slot has been given a
// text.
struct Entry {
  std::string tab_name;
  std::size_t id = 0;
};

class TranslationFile {
 public:
  explicit TranslationFile(std::string_view csv_file_name)
      : path_(fmt::format("{}{}", kTranslationFolder, csv_file_name)) {
    // Slashes, backslashes and control characters are refused, so the name cannot lead into
    // another folder.
    const bool is_plain_name = !csv_file_name.empty() && std::ranges::none_of(csv_file_name, [](char c) {
      return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
    });
    if (!is_plain_name)
      throw runtime::Error(
          fmt::format("\"{}\" is not the name of a file in \"{}\"", csv_file_name, kTranslationFolder));
    grid_ = kivra_csv_import(path_, {.force_strings = true, .cell_delimiter = U';', .newline_alt = true});
  }

  std::size_t rows() const { return grid_.height(); }
  // Empty past the end of the row.
  std::string text(std::size_t column, std::size_t row) const {
    return column < grid_.width() ? grid_.text(column, row) : std::string();
  }

  // Looks at the cells of this row alone, while text() gives an empty string for a missing cell.
  // This is how a row cut short is told from one with an empty text.
  void need_columns(std::size_t row, std::size_t needed, std::string_view what) const {
    const std::size_t given = grid_.cells_in_row(row);
    if (given < needed) fail(row, fmt::format("{} columns, where {} needs {}", given, what, needed));
  }

  [[noreturn]] void fail(std::size_t row, std::string_view fault) const {
    // Rows count from 0 in the code and from 1 in the message.
    throw runtime::Error(fmt::format("{}: row {}: {}", platform::files().path_of(path_), row + 1, fault));
  }

 private:
  std::string path_;
  CsvGrid grid_;
};

std::size_t entry_id(const TranslationFile& file, std::size_t row) {
  const std::string text = file.text(kIdColumn, row);
  const std::optional<int> id = core::int_from_text(text);
  // The range is checked before the cast, as a negative id would turn into a huge index. The upper
  // limit also bounds the resize in read_plot_row.
  if (!id || *id < 0 || *id > kLargestId) {
    file.fail(row, fmt::format("the id \"{}\" is not a whole number from 0 to {}", text, kLargestId));
  }
  return static_cast<std::size_t>(*id);
}

void read_plot_row(const TranslationFile& file, std::size_t row, localisation::StoryTexts& texts,
                   std::optional<Entry>& last) {
  const std::string tab_name = file.text(kTabColumn, row);
  const std::string text = file.text(kTextColumn, row);
  if (!tab_name.empty()) {
    file.need_columns(row, kPlotColumns, "an entry");
    const std::size_t id = entry_id(file, row);
    auto& slots = texts[tab_name];
    // Slots grow up to the highest id seen: id 7 as the first entry of a tab makes 8 slots, of
    // which 0 to 6 stay without a text. An id that comes again replaces the earlier text together
    // with its added parts.
    if (slots.size() <= id) slots.resize(id + 1);
    slots[id] = text;
    last = Entry{tab_name, id};
  } else if (!text.empty()) {
    if (!last) file.fail(row, "a further part comes before any entry");
    // After an entry with the text a, a row ;;;b makes the text a, a line with --- and b. A blank
    // row in between does not reset the last entry.
    texts[last->tab_name][last->id]->append(kPartSeparator).append(text);
  }
}

bool is_region_line(std::string_view key) {
  return key.find("#region") != std::string_view::npos || key.find("#endregion") != std::string_view::npos;
}

// The table's reader takes a line as a region line only when it begins with the mark, blanks aside.
bool reads_as_region_line(std::string_view key) {
  // A key of blanks alone gives npos, which min turns into the key's length; substr would throw on
  // npos.
  const std::string_view line = key.substr(std::min(key.find_first_not_of(" \t\r"), key.size()));
  return key.find('\n') == std::string_view::npos && (line.starts_with("#region") || line.starts_with("#endregion"));
}

// The mark need not be at the end: menu.csv with language 0 arrives as translated_menu.csv_0 and
// leaves as translated_menu_0.
std::string without_first_csv(std::string name) {
  const std::size_t at = name.find(".csv");
  if (at != std::string::npos) name.erase(at, std::string_view(".csv").size());
  return name;
}

}  // namespace

PlotImport kivra_csv_plot_process(std::string_view csv_file_name) {
  const TranslationFile file(csv_file_name);
  localisation::StoryTexts texts;
  std::optional<Entry> last;
  for (std::size_t row = 0; row < file.rows(); ++row) read_plot_row(file, row, texts, last);
  std::string path = kivra_plot_array_export(texts, csv_file_name);
  return {std::move(texts), std::move(path)};
}

std::string kivra_plot_array_export(const localisation::StoryTexts& texts, std::string_view csv_file_name) {
  return write_tool_file(without_first_csv(fmt::format("translated_plot_{}", csv_file_name)),
                         localisation::format_story_table(texts));
}

std::string kivra_csv_interface_process(std::string_view csv_file_name, int language) {
  if (language < 0) throw runtime::Error(fmt::format("the language {} is not a column: they count from 0", language));
  const TranslationFile file(csv_file_name);
  // Column 0 holds the keys, so language 0 reads column 1 and a row with a key needs at least 2
  // cells.
  const auto column = static_cast<std::size_t>(language) + 1;
  std::vector<localisation::InterfaceRow> rows;
  for (std::size_t row = 0; row < file.rows(); ++row) {
    localisation::InterfaceRow& entry =
        rows.emplace_back(localisation::InterfaceRow{file.text(kKeyColumn, row), file.text(column, row)});
    // The wide test catches a mark anywhere in the key and the narrow one then refuses what the
    // table's reader would not take as a region line. Region lines skip the column check below, so
    // a single cell is enough for them.
    if (is_region_line(entry.name)) {
      if (!reads_as_region_line(entry.name)) file.fail(row, fmt::format("\"{}\" is not one region line", entry.name));
      continue;
    }
    if (!entry.name.empty()) file.need_columns(row, column + 1, fmt::format("the language {}", language));
    if (std::ranges::find(kKeysKeepingHash, entry.name) == kKeysKeepingHash.end()) {
      entry.text = core::string_replace_all(entry.text, "#", "\n");
    }
  }
  return kivra_interface_array_export(rows, fmt::format("{}_{}", csv_file_name, language));
}

std::string kivra_interface_array_export(const std::vector<localisation::InterfaceRow>& rows, std::string_view name) {
  return write_tool_file(without_first_csv(fmt::format("translated_{}", name)),
                         localisation::format_interface_table(rows));
}

}  // namespace tools
