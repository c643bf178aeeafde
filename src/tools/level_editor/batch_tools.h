#pragma once

#include <string>
#include <string_view>

// Each returns the path of the file that it wrote. At a level that is not valid it throws a runtime::Error and
// writes nothing.
namespace tools {

// Turns each ratio and colour bag that is a single number v into [v, 0], and keeps all else as it is.
std::string debug_force_save_to_flex_verison(std::string_view level_name);

// A line "<file name>;<turn budget>;" for each level file, in the save folder.
std::string dots_export_info();

}  // namespace tools
