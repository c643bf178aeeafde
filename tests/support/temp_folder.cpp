/*
 * Gives tests a scratch folder that lives as long as its object, and finds repository files from
 * the parent of the shipped data folder.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/build_info.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"

namespace support {

namespace fs = std::filesystem;

std::string project_path(std::string_view name) {
  return (fs::path(platform::shipped_data_folder()).parent_path() / name).string();
}

TempFolder::TempFolder() : path_((fs::temp_directory_path() / "quendrel-XXXXXX").string()) {
  // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw runtime::Error(path_ + ": the folder cannot be made");
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without throwing a filesystem error, which must
  // not leave a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  fs::create_directories(fs::path(path(name)).parent_path());
  std::ofstream(path(name), std::ios::binary) << bytes;
}

std::string TempFolder::read(std::string_view name) const { return runtime::read_file(path(name)).value_or(""); }

}  // namespace support
