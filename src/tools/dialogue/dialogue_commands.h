#pragma once

#include <iosfwd>

#include "tools/tool.h"

// The dialogue tools as `quendrel tool` runs them: each reports what it wrote or found on `out`.
namespace tools {

void run_export_all_dialogs(const Arguments& arguments, std::ostream& out);
void run_process_plot(const Arguments& arguments, std::ostream& out);
void run_stupid_process_plot(const Arguments& arguments, std::ostream& out);
// TABLE: a language code, or a story table file of the save folder.
void run_check_missing_topics(const Arguments& arguments, std::ostream& out);
// CSV
void run_csv_plot_process(const Arguments& arguments, std::ostream& out);
// CSV LANGUAGE
void run_csv_interface_process(const Arguments& arguments, std::ostream& out);
// FILE [FORCE_STRINGS] [CELL_DELIMITER] [STRING_DELIMITER] [NEWLINE_ALT]: each row as a JSON array, in which a
// number cell stands without quotes.
void run_csv_import(const Arguments& arguments, std::ostream& out);
void run_reputation_process_plot(const Arguments& arguments, std::ostream& out);

}  // namespace tools
