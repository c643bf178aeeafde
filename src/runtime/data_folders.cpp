/*
 * Resolves relative names against an ordered list of root folders, where the first match wins for
 * files and the contents are merged for listings.
 */
#include "runtime/data_folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace runtime {
namespace {

namespace fs = std::filesystem;

// Judges the text alone, so even "a/../b" is refused. An absolute name must be refused too, since
// joining it to a root would discard the root.
bool stays_inside(const fs::path& name) {
  return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

std::optional<std::string> read_file(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A short read fails the stream, so a file that shrank after its size was taken gives nothing
  // instead of a tail of zeros.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::optional<std::string> DataFolders::locate(std::string_view name) const {
  if (!stays_inside(name)) return std::nullopt;
  for (const std::string& root : roots_) {
    const fs::path path = fs::path(root) / name;
    if (std::error_code error; fs::is_regular_file(path, error)) return path.string();
  }
  return std::nullopt;
}

std::optional<std::string> DataFolders::read(std::string_view name) const {
  const auto path = locate(name);
  return path ? read_file(*path) : std::nullopt;
}

std::vector<std::string> DataFolders::list(std::string_view folder) const {
  if (!stays_inside(folder)) return {};
  std::set<std::string> names;
  for (const std::string& root : roots_) {
    std::error_code error;
    // A root without this folder gives an end iterator here and is passed over.
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
      names.insert(entry.path().filename().string());
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace runtime
