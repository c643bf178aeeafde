#include <ostream>

#include "tools/level_editor/batch_tools.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr Tool kTools[] = {
    {"debug_force_save_to_flex_verison", "LEVEL...",
     "Rewrites levels, such as 12.3, whose ratios and colour bags are single numbers in the column form.",
     [](const Arguments& names, std::ostream& out) {
       for (const std::string& name : names) out << debug_force_save_to_flex_verison(name) << '\n';
     }},
    {"dots_export_info", "", "Writes the turn budget of every level to quendrel_levels_turns_number.csv.",
     [](const Arguments& /*none*/, std::ostream& out) { out << dots_export_info() << '\n'; }},
};

}  // namespace

std::span<const Tool> all_tools() { return kTools; }

}  // namespace tools
