// The line form of the text tables in data/localisation/tables and data/content/story_text.
//
//   map = {}                          map_of_translated_plot = {}
//
//   #region Pop-ups                   #region T_Michael
//   map["%pop_up_ok%"] = "OK"         arr = array(352, "")
//   #endregion                        arr[1] = "Hello.\n---\nAre you there?"
//   return map
//                                     map_of_translated_plot["T_Michael"] = arr
//                                     #endregion
//
//                                     return map_of_translated_plot
//
// Inside quotes the escapes are \n, \" and \\. Region lines and empty lines only group.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localisation {

// Key, with its percent signs, to text.
using InterfaceTable = std::map<std::string, std::string, std::less<>>;
// Tab name to texts by node id; "" where a node has none.
using StoryTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// A bad line costs only itself: the table holds all that could be read.
template <class Table>
struct ParsedTable {
  Table table;
  std::vector<std::string> problems;  // each begins "line N: "
};

// An empty source is a table without texts.
ParsedTable<InterfaceTable> parse_interface_table(std::string_view source);
ParsedTable<StoryTable> parse_story_table(std::string_view source);

// One line of an interface table to be written: a region line if `name` holds "#region" or
// "#endregion", an empty line if both fields are empty, else an entry.
struct InterfaceRow {
  std::string name;  // the key without its percent signs
  std::string text;
};

// Like StoryTable, but a slot that was never set, and so gets no line, is told from an empty text.
using StoryTexts = std::map<std::string, std::vector<std::optional<std::string>>>;

// The writers take texts as they are shown, with real line breaks, and escape them.
std::string format_interface_table(const std::vector<InterfaceRow>& rows);
std::string format_story_table(const StoryTexts& tabs);

}  // namespace localisation
