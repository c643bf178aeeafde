/*
 * Works on level files in bulk or by name: one function rewrites a level's plain numbers as pairs,
 * the other lists the turn budget of every level. Both run level texts through the game's own
 * loader to have faults thrown, and write only once all the reading has succeeded.
 */
#include "tools/level_editor/batch_tools.h"

#include <fmt/core.h>

#include "core/debug.h"
#include "core/json_minify.h"
#include "platform/files.h"
#include "puzzle/level/level_file.h"
#include "runtime/diagnostics.h"
#include "runtime/json.h"
#include "tools/level_editor/level_folder.h"

namespace tools {
using namespace runtime;
namespace {

constexpr std::string_view kTurnsTableFile = "quendrel_levels_turns_number.csv";
constexpr int kNoTurnBudget = -1;

// 5 becomes [5, 0], while an array stays as it is, so a second run changes nothing here.
void widen_to_columns(Json& value) {
  if (value.is_number()) value = Json::array({value, 0});
}

// The game refuses a level without a budget, but showing such gaps is what the table is for.
int turn_budget(const LevelFile& file) {
  Json level = json_parse_or_throw(read_level_text(file.file_name), file.file_name);
  const Json& goals = json_member(level, "goals");
  // Has to come before the load, which would throw for a missing budget; the table then shows -1.
  if (goals.is_object() && !goals.contains("max_turns")) return kNoTurnBudget;
  return puzzle::dots_level_load(json_text(level), file.file_name).conditions.max_turns;
}

}  // namespace

std::string debug_force_save_to_flex_verison(std::string_view level_name) {
  check_level_name(level_name);
  const std::string file_name = puzzle::level_file_name(level_name);
  const std::string text = read_level_text(file_name);
  // Called only for its checks: the result is dropped, and a level that is not valid throws before
  // anything is changed or written.
  puzzle::dots_level_load(text, file_name);

  Json level = json_parse_or_throw(text, file_name);
  for (const char* ratio : {"link_ratio", "reduced_link_ratio", "square_ratio", "reduced_square_ratio"}) {
    widen_to_columns(level["goals"][ratio]);
  }
  for (const auto color : puzzle::kDotsColors) widen_to_columns(level["chance"][puzzle::color_letter(color)]);

  std::string path = write_level_text(level_name, core::json_minifying(json_text(level)));
  core::log(path);
  return path;
}

std::string dots_export_info() {
  std::string table;
  for (const LevelFile& file : list_level_files())
    table += fmt::format("{};{};\n", file.base_name(), turn_budget(file));
  std::string path = platform::files().path_of(kTurnsTableFile);
  if (!platform::files().write(kTurnsTableFile, table)) throw Error(path + " could not be written");
  return path;
}

}  // namespace tools
