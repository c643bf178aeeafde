#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device.h"

namespace platform {

// How the game was asked to run.
struct Options {
  std::string save_dir;
  // Looked in before the shipped data; may be empty.
  std::string data_dir;
  // Read after the shipped "config.json"; may be empty.
  std::string config_file;
  Device device;
  std::optional<std::uint64_t> seed;
};

const Options& options();

}  // namespace platform
