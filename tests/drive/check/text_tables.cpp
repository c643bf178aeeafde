/*
 * Gathers faults in the interface's text tables: missing files, parsing problems, characters
 * without a glyph, and keys left untranslated. check_interface_tables reads English first and
 * keeps it as the measure; each listed language then goes through check_glyphs and a comparison of
 * keys. That comparison runs one way, so a key that English lacks is not reported.
 */
#include "drive/check/text_tables.h"

#include <fmt/core.h>

#include <set>

#include "localisation/language.h"
#include "runtime/data_folders.h"
#include "runtime/text.h"
#include "runtime/utf8.h"

// The interface's text tables: every language says all that English says, in characters that the fonts hold.
namespace drive {
namespace {

// The faces that interface texts are drawn in; the monospaced one shows only digits and codes.
constexpr std::array kInterfaceFaces{runtime::Face::thin,   runtime::Face::light, runtime::Face::regular,
                                     runtime::Face::medium, runtime::Face::bold,  runtime::Face::italic};

// Returns nothing only if the file cannot be read. A table with parsing problems is still
// returned, after each problem has been added to the faults.
std::optional<localisation::InterfaceTable> read_table(std::string_view code, Faults& faults) {
  const std::string file = localisation::interface_table_file(code);
  const auto text = runtime::data_folders().read(file);
  if (!text) {
    faults.add(file, "the interface text table is missing");
    return std::nullopt;
  }
  auto parsed = localisation::parse_interface_table(*text);
  for (const std::string& problem : parsed.problems) faults.add(file, problem);
  return std::move(parsed.table);
}

void check_glyphs(std::string_view file, const localisation::InterfaceTable& table, Faults& faults) {
  for (const auto& [key, text] : table) {
    std::set<char32_t> missing;
    for (const char32_t c : runtime::utf8_decode(text)) {
      if (c < U' ') continue;
      // A character must be in all six faces; lacking in one is enough to list it, and the set
      // keeps it from being listed once per face.
      for (const runtime::Face face : kInterfaceFaces) {
        if (!runtime::has_glyph(face, c)) missing.insert(c);
      }
    }
    if (missing.empty()) continue;
    std::string listed;
    for (const char32_t c : missing) listed += fmt::format(" U+{:04X}", static_cast<std::uint32_t>(c));
    faults.add(file, key, "characters that the interface fonts lack:" + listed);
  }
}

}  // namespace

void check_interface_tables(Faults& faults) {
  const auto english = read_table("en", faults);
  for (const std::string_view code : localisation::language_codes) {
    // English is reused rather than read again, which would report its problems twice.
    const auto table = code == "en" ? english : read_table(code, faults);
    if (!table) continue;
    const std::string file = localisation::interface_table_file(code);
    check_glyphs(file, *table, faults);
    // The glyph check comes before this line, so it also covers English, and it still runs for the
    // others when the English table is missing.
    if (!english || code == "en") continue;
    for (const auto& [key, text] : *english) {
      if (!table->contains(key)) faults.add(file, key, "no text in this language");
    }
  }
}

}  // namespace drive
