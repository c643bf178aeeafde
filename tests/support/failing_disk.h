#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace support {

// Takes three bytes at a time, skips the wait for the drive, and fails at a step of the caller's choice: that step
// alone, or, when it stays full, every step from then on. It counts the steps it was asked to take.
class FailingDisk : public platform::Disk {
 public:
  long steps_until_failure = -1;
  bool stays_full = false;
  long steps_taken = 0;

  int create(const std::string& path) override { return fails() ? -1 : Disk::create(path); }
  long write(int file, std::string_view bytes) override { return fails() ? -1 : Disk::write(file, bytes.substr(0, 3)); }
  bool sync(int /*file*/) override { return !fails(); }
  bool close(int file) override { return Disk::close(file) && !fails(); }
  bool rename(const std::string& from, const std::string& to) override { return !fails() && Disk::rename(from, to); }

 private:
  bool fails() {
    ++steps_taken;
    errno = ENOSPC;
    const bool is_failure_step = steps_until_failure-- == 0;
    if (is_failure_step && stays_full) steps_until_failure = 0;
    return is_failure_step;
  }
};

// Full while the caller says so, failing each write as a full disk does; otherwise it writes at once, without
// waiting for the drive.
class FullDisk : public platform::Disk {
 public:
  bool is_full = false;

  long write(int file, std::string_view bytes) override {
    if (!is_full) return Disk::write(file, bytes);
    errno = ENOSPC;
    return -1;
  }
  bool sync(int /*file*/) override { return true; }
};

}  // namespace support
