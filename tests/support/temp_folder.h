#pragma once

#include <string>
#include <string_view>

namespace support {

// The real path of a file of the repository, such as "tests/runtime/fixtures/clip.ogv".
std::string project_path(std::string_view name);

// An empty folder that is removed, with all in it, when this goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const { return path_ + "/" + std::string(name); }
  // Makes the folders on the way.
  void write(std::string_view name, std::string_view bytes) const;
  // Empty when the file is missing.
  std::string read(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace support
