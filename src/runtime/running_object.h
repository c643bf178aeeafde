#pragma once

#include <string>
#include <utility>

#include "runtime/world.h"

namespace runtime {

// While it lives, the instance counts as the one whose event is running. The world's loops run one for every
// instance and event, so it is kept to two stores.
class Running {
 public:
  explicit Running(const Object& instance) : Running(World::current(), instance) {}
  Running(World& world, const Object& instance)
      : current_(world.running_), previous_(std::exchange(current_, &instance)) {}
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() { current_ = previous_; }

 private:
  const Object*& current_;
  const Object* previous_;
};

// The class of that instance, such as "o_time_controller", for log lines; "game" between events.
std::string running_object_name();

}  // namespace runtime
