/*
 * Holds the developer tools as one constant table, in which a row joins a command's name, its
 * argument pattern, its help text and the function that does the work. The lookup, the help and
 * the argument check all draw on these rows, so a new row is enough to make a tool known to them.
 */
#include <ostream>

#include "tools/dialogue/dialogue_commands.h"
#include "tools/level_editor/batch_tools.h"
#include "tools/tool.h"

namespace tools {
namespace {

// The pattern is read by Tool::accepts, so its brackets and dots count: the five words of
// kivra_csv_import, four of them in brackets, allow one to five arguments. A run entry is a plain
// function pointer, so a lambda here can't capture anything.
constexpr Tool kTools[] = {
    {"debug_force_save_to_flex_verison", "LEVEL...",
     "Rewrites levels, such as 12.3, whose ratios and colour bags are single numbers in the column form.",
     [](const Arguments& names, std::ostream& out) {
       // Prints after each level, so the lines of the levels already done are in the output if a
       // later one throws.
       for (const std::string& name : names) out << debug_force_save_to_flex_verison(name) << '\n';
     }},
    {"dots_export_info", "", "Writes the turn budget of every level to quendrel_levels_turns_number.csv.",
     [](const Arguments& /*none*/, std::ostream& out) { out << dots_export_info() << '\n'; }},
    {"kivra_export_all_dialogs", "", "Writes the text of every message of the story to dialogs.txt.",
     run_export_all_dialogs},
    {"kivra_process_plot", "",
     "Writes the story for translation, branch by branch in the order of its links, to plot_export.csv.",
     run_process_plot},
    {"kivra_stupid_process_plot", "", "Writes every text message of the story, tab by tab, to stupid_plot_export.csv.",
     run_stupid_process_plot},
    {"kivra_check_missing_topics", "TABLE",
     "Lists the messages that a story table, a language code such as de or a table file, has no text for.",
     run_check_missing_topics},
    {"kivra_csv_import", "FILE [FORCE_STRINGS] [CELL_DELIMITER] [STRING_DELIMITER] [NEWLINE_ALT]",
     "Prints each row of a CSV file as a JSON array. Defaults: false, \",\", '\"' and false (rows end with a carriage "
     "return and a line feed).",
     run_csv_import},
    {"kivra_csv_plot_process", "CSV",
     "Makes the story table translated_plot_<CSV less .csv> from a translated plot_export.csv in \"for translate/\".",
     run_csv_plot_process},
    {"kivra_csv_interface_process", "CSV LANGUAGE",
     "Makes the interface table translated_<CSV less .csv>_<LANGUAGE> from column LANGUAGE + 1 of a CSV in \"for "
     "translate/\".",
     run_csv_interface_process},
    {"kivra_reputation_process_plot", "",
     "Counts, per main character and story day, the answers that raise and lower the character's reputation.",
     run_reputation_process_plot},
};

}  // namespace

// The span views static storage and may be kept for as long as the program runs.
std::span<const Tool> all_tools() { return kTools; }

}  // namespace tools
