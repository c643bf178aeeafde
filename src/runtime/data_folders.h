#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The whole of any file; nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

// The read-only content: a list of folders, of which the first that has a file wins.
// Names are relative, such as "plot/T_Michael.dialog"; one that would leave the folders finds nothing.
class DataFolders {
 public:
  explicit DataFolders(std::vector<std::string> roots) : roots_(std::move(roots)) {}

  const std::vector<std::string>& roots() const { return roots_; }
  // The file's real path.
  std::optional<std::string> locate(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  // The names of what a folder holds in any of the roots, sorted, without the folder.
  std::vector<std::string> list(std::string_view folder) const;

 private:
  std::vector<std::string> roots_;
};

const DataFolders& data_folders();

}  // namespace runtime
