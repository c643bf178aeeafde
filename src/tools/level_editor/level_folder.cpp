/*
 * Turns level names into files and back. Listing and reading go through data_folders(), which
 * looks in all its roots, while writing and deleting build an absolute path under the first root
 * and hand it to platform::files(). An operation that cannot be carried out throws Error with a
 * text fit for showing.
 */
#include "tools/level_editor/level_folder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files.h"
#include "puzzle/level/level_file.h"
#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"

namespace tools {
using namespace runtime;
namespace {

constexpr std::string_view kFolder = "levels/";
constexpr std::string_view kPrefix = "quendrel_";
constexpr std::string_view kSuffix = ".save";

// Absolute, or platform::files() would look for it in the save folder.
std::string writable_path(std::string_view file_name) {
  return (std::filesystem::absolute(data_folders().roots().front()) / file_name).string();
}

}  // namespace

std::vector<LevelFile> list_level_files() {
  std::vector<LevelFile> files;
  for (const std::string& entry : data_folders().list(kFolder)) {
    if (!entry.starts_with(kPrefix) || !entry.ends_with(kSuffix)) continue;
    // "quendrel_12.3.save" has 18 characters; less 9 of prefix and 5 of suffix, 4 are left:
    // "12.3". Prefix and suffix cannot overlap, so the length never goes below zero.
    LevelFile file{entry.substr(kPrefix.size(), entry.size() - kPrefix.size() - kSuffix.size()),
                   std::string(kFolder) + entry};
    if (data_folders().locate(file.file_name)) files.push_back(std::move(file));
  }
  std::ranges::sort(files, {}, &LevelFile::name);
  return files;
}

void check_level_name(std::string_view name) {
  // The unsigned parameter matters: std::iscntrl is undefined for negative values, which bytes
  // above 127 may have as plain char.
  const auto is_refused = [](unsigned char c) { return c == '/' || c == '\\' || std::iscntrl(c) != 0; };
  if (std::ranges::any_of(name, is_refused)) {
    throw Error(fmt::format("\"{}\": a level's name cannot hold slashes or control characters", name));
  }
}

std::string read_level_text(std::string_view file_name) {
  const auto text = data_folders().read(file_name);
  if (!text) throw Error(fmt::format("{}: the file is missing or cannot be read", file_name));
  // Without a line break find_first_of gives npos, and the whole text is returned.
  return text->substr(0, text->find_first_of("\r\n"));
}

std::string write_level_text(std::string_view name, std::string_view text) {
  check_level_name(name);
  std::string path = writable_path(puzzle::level_file_name(name));
  if (!platform::files().write(path, text)) throw Error(path + " could not be written");
  return path;
}

void delete_level_file(const LevelFile& file) {
  const std::string path = writable_path(file.file_name);
  // A file in the first root passes even if another root holds its namesake.
  if (!platform::files().exists(path) && data_folders().locate(file.file_name)) {
    throw Error(fmt::format("{} is shipped with the game and lies outside --data-dir", file.file_name));
  }
  if (!platform::files().remove(path)) throw Error(path + " could not be deleted");
}

}  // namespace tools
