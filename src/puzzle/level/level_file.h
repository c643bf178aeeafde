#pragma once

#include <string>
#include <string_view>

#include "puzzle/level/level.h"
#include "runtime/datetime.h"

// Level files: one line of compact JSON each. Whatever the reader accepts is safe to play.
namespace puzzle {

// "levels/quendrel_<name>.save"; the game's own levels are named by their LevelId.
std::string level_file_name(std::string_view name);

// Reads the first line of the text. Throws a runtime::Error that names the source and the fault.
Level dots_level_load(std::string_view text, std::string_view source_name = "level");
// The same for a file of the data folders, which may also be missing.
Level dots_level_read(std::string_view file_name);

// Writes what it is given: load the result to find out whether it is a valid level.
std::string dots_level_save(const Grid<dots_cell>& grid, const LevelConditions& conditions, runtime::Datetime saved_at);

}  // namespace puzzle
