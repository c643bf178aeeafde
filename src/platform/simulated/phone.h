#pragma once

#include <string_view>

#include "platform/files.h"
#include "platform/machine.h"
#include "runtime/events.h"
#include "runtime/json_fwd.h"

namespace platform {

// What the simulated services stand on. Nothing leaves this computer: each keeps its state in a file under
// "device/" of the save folder, and tells the machine's outbox what it was asked.
struct Phone {
  const Device& device;
  Machine& machine;
  Files& files;
  runtime::EventQueue& events;

  bool is_online() const { return machine.network().is_connected(); }
  void record(std::string_view kind, runtime::Json details) const;

  // An empty object when the file is missing, or damaged and so set aside.
  runtime::Json load(std::string_view file) const;
  bool keep(std::string_view file, const runtime::Json& object) const;
};

}  // namespace platform
