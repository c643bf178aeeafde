#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a write, each of which can fail. Tests put in a disk that does.
class Disk {
 public:
  virtual ~Disk() = default;

  // A descriptor, or -1.
  virtual int create(const std::string& path);
  // The number of bytes taken, or -1.
  virtual long write(int descriptor, std::string_view bytes);
  virtual bool sync(int descriptor);
  virtual bool close(int descriptor);
  virtual bool rename(const std::string& from, const std::string& to);
};

// Files that the game may change. Names are relative to the save folder; an absolute path stands as it is.
// The read-only content is in runtime::data_folders().
class Files {
 public:
  Files(std::string save_folder, Disk& disk) : save_folder_(std::move(save_folder)), disk_(disk) {}

  std::string path_of(std::string_view name) const;
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;

  // The one way in which anything is written: a temporary file, flushed to the disk, then renamed. Missing
  // folders are made. A failure is reported and leaves the old file whole.
  bool write(std::string_view name, std::string_view bytes);
  bool append(std::string_view name, std::string_view bytes);
  // True when the file is gone afterwards. Failures of these two are reported too.
  bool remove(std::string_view name);
  bool rename(std::string_view from, std::string_view to);

 private:
  std::string save_folder_;
  Disk& disk_;
};

Files& files();

}  // namespace platform
