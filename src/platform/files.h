#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The steps of a write, each of which can fail. Tests put in a disk that does.
class Disk {
 public:
  virtual ~Disk() = default;

  // A descriptor of a file made new at the path, or -1: never one that was there, never through a link.
  virtual int create(const std::string& path);
  // The number of bytes taken, or -1.
  virtual long write(int descriptor, std::string_view bytes);
  virtual bool sync(int descriptor);
  virtual bool close(int descriptor);
  virtual bool rename(const std::string& from, const std::string& to);
};

// How a write or a removal ended: 0, or the errno of the step that failed.
struct WriteResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// Which folder a path names, so that a folder made again in its place is told from it.
struct FolderIdentity {
  unsigned long device = 0;
  unsigned long node = 0;
  bool operator==(const FolderIdentity&) const = default;
};

// Files that the game may change. Names are relative to the save folder; an absolute path stands as it is.
// The read-only content is in runtime::data_folders().
class Files {
 public:
  Files(std::string save_folder, Disk& disk);

  const std::string& folder() const { return save_folder_; }
  std::string path_of(std::string_view name) const;
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;

  // The one way in which anything is written: a temporary file made new beside it, flushed to the disk, then
  // renamed over it. Missing folders are made. A failure is reported and leaves the old file whole.
  WriteResult write(std::string_view name, std::string_view bytes);
  bool append(std::string_view name, std::string_view bytes);
  // True when the file is gone afterwards. Failures of these three are reported too.
  WriteResult remove(std::string_view name);
  bool rename(std::string_view from, std::string_view to);
  // Keeps a damaged file for whoever can mend it, under the first free name of "<name>.bad", "<name>.bad.2", ...:
  // the first damage usually cuts off the most, so a later one never takes its place. The name it now has, or
  // nothing when it could not be moved.
  std::optional<std::string> set_aside(std::string_view name);

  // How often a write or a removal found the save folder gone, not a folder, or another folder in its place, as
  // a cleaner or a sync tool may leave it. Whoever holds its files in memory then writes them all again.
  int folder_renewals() const { return folder_renewals_; }

 private:
  // Counts a renewal when the save folder is not the one seen last.
  void look_at_folder();
  void make_folders_for(const std::string& path, bool is_in_folder);

  std::string save_folder_;
  Disk& disk_;
  // Nothing while there is no folder at the save folder's path.
  std::optional<FolderIdentity> folder_seen_;
  int folder_renewals_ = 0;
};

Files& files();

}  // namespace platform
