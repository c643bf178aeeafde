/*
 * Reads, replaces, moves and deletes the game's files. The steps of a write go through the Disk,
 * so another Disk can make any of them fail, while reads and deletions go straight to the system.
 * append is built on read and write, and set_aside on rename. Writes and removals by relative name
 * also compare the save folder's device and inode with those seen last, which is how renewals are
 * counted.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "runtime/data_folders.h"
#include "runtime/diagnostics.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

bool fail(std::string_view deed, const std::string& path, int error) {
  runtime::report_problem(fmt::format("{}: could not {}: {}", path, deed, std::strerror(error)));
  return false;
}

// A write may take fewer bytes than it is offered, so the rest is offered again until none is
// left. Taking 0 bytes counts as a failure; otherwise the loop might never end. Empty input
// succeeds without a write.
bool write_all(Disk& disk, int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const long taken = disk.write(descriptor, bytes);
    if (taken <= 0) return false;
    bytes.remove_prefix(taken);
  }
  return true;
}

// A file or a link left at the name by an earlier run, or put there by another program, is removed, so that the bytes
// go nowhere else.
int create_new(Disk& disk, const std::string& path) {
  const int descriptor = disk.create(path);
  // Only a name already in use is worth a second try, and only once its holder is unlinked. There
  // is just one retry, so a program that keeps making the file again cannot hold the game here.
  if (descriptor >= 0 || errno != EEXIST || ::unlink(path.c_str()) != 0) return descriptor;
  return disk.create(path);
}

bool write_new_file(Disk& disk, const std::string& path, std::string_view bytes) {
  const int descriptor = create_new(disk, path);
  if (descriptor < 0) return false;
  const bool is_stored = write_all(disk, descriptor, bytes) && disk.sync(descriptor);
  // close comes first in the condition, so the descriptor is released even when the write or the
  // sync failed.
  return disk.close(descriptor) && is_stored;
}

std::optional<FolderIdentity> identity_of(const std::string& folder) {
  struct stat found {};
  if (::stat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) return std::nullopt;
  return FolderIdentity{found.st_dev, found.st_ino};
}

// "device/cloud.json" counts towards the folder's renewals, "/tmp/cloud.json" does not.
bool is_in_save_folder(std::string_view name) { return fs::path(name).is_relative(); }

}  // namespace

int Disk::create(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
}

long Disk::write(int descriptor, std::string_view bytes) {
  return TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
}

bool Disk::sync(int descriptor) { return ::fsync(descriptor) == 0; }

bool Disk::close(int descriptor) { return ::close(descriptor) == 0; }

bool Disk::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

// save_folder_ is declared before folder_seen_, so it is already filled when identity_of reads it.
Files::Files(std::string save_folder, Disk& disk)
    : save_folder_(std::move(save_folder)), disk_(disk), folder_seen_(identity_of(save_folder_)) {}

std::string Files::path_of(std::string_view name) const { return (fs::path(save_folder_) / name).string(); }

bool Files::exists(std::string_view name) const { return ::access(path_of(name).c_str(), F_OK) == 0; }

std::optional<std::string> Files::read(std::string_view name) const { return runtime::read_file(path_of(name)); }

void Files::look_at_folder() {
  const std::optional<FolderIdentity> found = identity_of(save_folder_);
  // If the folder is deleted between two writes, the second finds nothing where a folder was seen
  // and counts one renewal. A folder missing since start-up is not counted: nothing equals
  // nothing.
  if (found != folder_seen_) ++folder_renewals_;
  folder_seen_ = found;
}

void Files::make_folders_for(const std::string& path, bool is_in_folder) {
  if (is_in_folder) look_at_folder();
  std::error_code ignored;  // A folder that cannot be made shows in the next step.
  fs::create_directories(fs::path(path).parent_path(), ignored);
  // The folder made now is the one seen, not a renewal of its own.
  if (is_in_folder) folder_seen_ = identity_of(save_folder_);
}

WriteResult Files::write(std::string_view name, std::string_view bytes) {
  const std::string path = path_of(name);
  const std::string temporary = path + ".tmp";
  make_folders_for(path, is_in_save_folder(name));
  if (write_new_file(disk_, temporary, bytes) && disk_.rename(temporary, path)) return {};
  // errno is copied before unlink can change it. A step may fail and leave it 0, and 0 in a
  // WriteResult would mean success, so EIO takes its place.
  const int error = errno == 0 ? EIO : errno;
  ::unlink(temporary.c_str());
  fail("save", path, error);
  return {error};
}

bool Files::append(std::string_view name, std::string_view bytes) {
  const auto old_bytes = read(name);
  // A file that is there but cannot be read stops the append, since the write would replace its
  // contents with the new bytes alone. A missing file counts as empty.
  if (!old_bytes && exists(name)) return fail("read", path_of(name), EIO);
  return static_cast<bool>(write(name, old_bytes.value_or("").append(bytes)));
}

WriteResult Files::remove(std::string_view name) {
  const std::string path = path_of(name);
  if (is_in_save_folder(name)) look_at_folder();
  // A file that was never there is as good as deleted, so ENOENT is a success.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return {};
  const int error = errno;
  fail("delete", path, error);
  return {error};
}

bool Files::rename(std::string_view from, std::string_view to) {
  const std::string path = path_of(from);
  return disk_.rename(path, path_of(to)) || fail("rename", path, errno);
}

std::optional<std::string> Files::set_aside(std::string_view name) {
  constexpr int kMostKept = 99;
  std::string aside = fmt::format("{}.bad", name);
  // With "a.bad" and "a.bad.2" present, the loop stops at "a.bad.3". It also stops at copy 99
  // without checking that name, so from then on the newest damage replaces the one before it, and
  // the earlier copies stay.
  for (int copy = 2; copy <= kMostKept && exists(aside); ++copy) aside = fmt::format("{}.bad.{}", name, copy);
  if (!rename(name, aside)) return std::nullopt;
  return aside;
}

}  // namespace platform
