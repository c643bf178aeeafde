#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/json_fwd.h"

namespace platform {

// Lets an observer see what the game hands to the device. In play nobody is looking.
class Outbox {
 public:
  using Observer = std::function<void(std::string json_line)>;

  explicit Outbox(Observer observer) : observer_(std::move(observer)) {}
  // The details are an object, to which the kind is added.
  void record(std::string_view kind, runtime::Json details) const;

 private:
  Observer observer_;
};

}  // namespace platform
