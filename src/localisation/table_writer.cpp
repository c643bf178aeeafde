/*
 * Writes both kinds of table in the line form that the parsers read, building the whole source in
 * one string. Texts pass through in_quotes, which undoes nothing but line break styles: they all
 * come out as \n.
 */
#include <fmt/core.h>

#include "localisation/table_format.h"

namespace localisation {
namespace {

std::string in_quotes(std::string_view text) {
  std::string result = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (text.substr(i).starts_with("\r\n")) continue;  // one line break, written at its line feed
    // A carriage return on its own counts as a line break too.
    if (c == '\n' || c == '\r') {
      result += "\\n";
      continue;
    }
    // The text say "hi" becomes "say \"hi\"", outer quotes included.
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + '"';
}

std::string format_row(const InterfaceRow& row) {
  const auto holds = [&](std::string_view mark) { return row.name.find(mark) != std::string::npos; };
  // A region line goes out unquoted and its text is ignored.
  if (holds("#region") || holds("#endregion")) return row.name;
  if (row.name.empty() && row.text.empty()) return "";
  return fmt::format("map[{}] = {}", in_quotes("%" + row.name + "%"), in_quotes(row.text));
}

}  // namespace

std::string format_interface_table(const std::vector<InterfaceRow>& rows) {
  std::string source = "map = {}\n\n";
  for (const InterfaceRow& row : rows) source += format_row(row) + '\n';
  return source + "return map";
}

std::string format_story_table(const StoryTexts& tabs) {
  std::string source = "map_of_translated_plot = {}\n\n";
  for (const auto& [tab, texts] : tabs) {
    source += fmt::format("#region {}\narr = array({}, \"\")\n", tab, texts.size());
    for (std::size_t id = 0; id < texts.size(); ++id) {
      // A slot without a line reads back as "", which the array statement put there.
      if (texts[id]) source += fmt::format("arr[{}] = {}\n", id, in_quotes(*texts[id]));
    }
    source += fmt::format("\nmap_of_translated_plot[{}] = arr\n#endregion\n\n", in_quotes(tab));
  }
  return source + "return map_of_translated_plot";
}

}  // namespace localisation
