#pragma once

#include <string>

namespace runtime {

class Object;

// While it lives, the instance counts as the one whose event is running.
class Running {
 public:
  explicit Running(const Object& instance);
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running();

 private:
  const Object*& current_;
  const Object* previous_;
};

// The class of that instance, such as "o_time_controller", for log lines; "game" between events.
std::string running_object_name();

}  // namespace runtime
