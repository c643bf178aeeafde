#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localisation/table_format.h"

// Turns translators' spreadsheets, saved as ";"-separated CSV in the folder "for translate/" of the save folder,
// into text tables. Rows may end with a carriage return and a line feed or with a line feed alone. A file with a
// fault writes nothing: the runtime::Error names the file and the row.
namespace tools {

inline constexpr std::string_view kTranslationFolder = "for translate/";

// The story's texts, in the columns of "plot_export.csv": tab, actor (not read), node id, text. A row without a tab
// and with a text is the next part of the node before it; every other row without a tab is passed over.
struct PlotImport {
  // Ids that no row gave have no text, which the table leaves out.
  localisation::StoryTexts texts;
  std::string path;
};
// Writes the story table "translated_plot_<name less .csv>".
PlotImport kivra_csv_plot_process(std::string_view csv_file_name);
std::string kivra_plot_array_export(const localisation::StoryTexts& texts, std::string_view csv_file_name);

// Interface texts: the key without its percent signs, then one column per language. `language` counts from 0 at
// the second column. A "#" in a text is a line break, but for the two keys whose texts show it. A key cell holding
// "#region" or "#endregion" is copied as a region line (it must begin with the mark and hold no line break), and a row
// with neither key nor text as an empty line. Writes the interface table "translated_<name less .csv>_<language>" and
// returns its path.
std::string kivra_csv_interface_process(std::string_view csv_file_name, int language);
std::string kivra_interface_array_export(const std::vector<localisation::InterfaceRow>& rows, std::string_view name);

}  // namespace tools
