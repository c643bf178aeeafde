/*
 * Loads a language's text tables and installs them in the one CurrentLanguage that look-ups read.
 * A code or a setting's index is first brought to one of the known languages, then both tables are
 * read and parsed. Problems go to report_problem(), and the language is installed with whatever
 * could be read.
 */
#include "localisation/language.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "core/value_files.h"
#include "localisation/current_language.h"
#include "platform/device.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"
#include "runtime/world.h"

namespace localisation {

using namespace runtime;

namespace {

// English for any code but the seven.
std::size_t index_of(std::string_view code) {
  const auto* const found = std::ranges::find(language_codes, code);
  return found == language_codes.end() ? 0 : static_cast<std::size_t>(found - language_codes.begin());
}

template <class Table>
Table load_table(const std::string& file, ParsedTable<Table> (*parse)(std::string_view)) {
  const std::optional<std::string> source = data_folders().read(file);
  if (!source) {
    report_problem(fmt::format("{}: the text table is missing", file));
    // With an empty interface table, expand_keys() shows the bare names of the keys.
    return {};
  }
  ParsedTable<Table> parsed = parse(*source);
  for (const std::string& problem : parsed.problems) report_problem(fmt::format("{}: {}", file, problem));
  // A member of a local is not moved by itself: without std::move the table would be copied.
  return std::move(parsed.table);
}

}  // namespace

CurrentLanguage& current_language() { return state<CurrentLanguage>(); }

std::string_view language_set_by_language_code(std::string_view code) {
  const std::string_view known_code = language_codes[index_of(code)];
  // known_code points into the constant list, so it stays valid when the caller's string is gone.
  // Both tables are loaded before the assignment, and the empty last member drops the words cached
  // for the former language.
  current_language() = {known_code, language_plot_locale(known_code), language_interface_locale(known_code), {}};
  core::log("Language set:", known_code);
  return known_code;
}

void settings_apply_language(int index) {
  if (index < 0 || index >= std::ssize(language_codes)) index = core::settings_save_value("language", 0);
  language_set_by_language_code(language_codes[static_cast<std::size_t>(index)]);
}

std::string_view language_get_language_code() { return current_language().code; }

int language_get_index() { return static_cast<int>(index_of(language_get_language_code())); }

InterfaceTable language_interface_locale(std::string_view code) {
  InterfaceTable table = load_table(interface_table_file(code), parse_interface_table);
  // Set after loading, so it replaces any entry from the file and exists even when the file is
  // missing.
  table["%market_name%"] = platform::device().system == platform::System::android ? "Play Market" : "App Store";
  return table;
}

StoryTable language_plot_locale(std::string_view code) { return load_table(story_table_file(code), parse_story_table); }

std::string interface_table_file(std::string_view code) { return fmt::format("localisation/tables/{}.table", code); }

std::string story_table_file(std::string_view code) { return fmt::format("content/story_text/{}.table", code); }

}  // namespace localisation
