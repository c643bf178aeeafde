#include "platform/build_info.h"

#include <filesystem>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where the kernel says the running program is, with every link followed.
constexpr const char* kOwnProgram = "/proc/self/exe";

// The game in the folder it was built in reads the source tree's data, and so do the tests beside it. Anywhere else
// it is an installed game, which finds its data from its own place, wherever the tree was built or has gone; or a
// build in a checkout that was moved, which finds the tree's data where it stands from its build folder.
std::string find_shipped_data_folder() {
  std::error_code error;
  const fs::path program_folder = fs::read_symlink(kOwnProgram, error).parent_path();
  if (error) return QUENDREL_DATA_FOLDER;
  if (fs::equivalent(program_folder, QUENDREL_BUILD_FOLDER, error)) return QUENDREL_DATA_FOLDER;
  const fs::path installed = (program_folder / QUENDREL_INSTALLED_DATA_FOLDER).lexically_normal();
  const fs::path moved_tree = (program_folder / QUENDREL_TREE_DATA_FROM_BUILD).lexically_normal();
  // A folder of neither kind is named as the installed one, which is what a user is told to make.
  return (fs::is_directory(installed) || !fs::is_directory(moved_tree) ? installed : moved_tree).string();
}

}  // namespace

std::string_view game_version() { return QUENDREL_VERSION; }

std::string_view build_date() { return QUENDREL_BUILD_DATE; }

std::string_view shipped_data_folder() {
  static const std::string folder = find_shipped_data_folder();
  return folder;
}

}  // namespace platform
