#pragma once

#include <string>
#include <string_view>
#include <vector>

// The level files of the data folders. Levels are read from all of them and written to the first: the one given
// with --data-dir, or else the shipped one. Failures are thrown as runtime::Error.
namespace tools {

struct LevelFile {
  // "12.3".
  std::string name;
  // "levels/quendrel_12.3.save".
  std::string file_name;

  std::string base_name() const { return file_name.substr(file_name.rfind('/') + 1); }
};

// By name, in the order of character codes: "10.1" comes before "2.1".
std::vector<LevelFile> list_level_files();

// Refuses a name that cannot be part of a file's name.
void check_level_name(std::string_view name);

// The file's first line.
std::string read_level_text(std::string_view file_name);
// Returns the path. A failure leaves the old file whole.
std::string write_level_text(std::string_view name, std::string_view text);
// Refuses a shipped level while there is a --data-dir, which is there to keep those safe.
void delete_level_file(const LevelFile& file);

}  // namespace tools
