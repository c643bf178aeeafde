#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/object.h"

namespace runtime {

// A frame count-down that is a member of its object:
//   Alarm poll_{*this, [this] { poll(); }};
// Alarms fire between the begin step and the step, in the order of their declaration.
class Alarm {
 public:
  // Without a handler the alarm is a plain count-down to be asked with is_running.
  explicit Alarm(Object& owner, std::function<void()> handler = {});
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // 1 fires in the next frame. A fraction goes to the nearest frame, at least 1. Replaces a running count.
  void arm(double frames);
  void arm_seconds(double seconds);
  void cancel() { due_frame_.reset(); }

  // An alarm is idle again by the time its handler runs.
  bool is_running() const { return due_frame_.has_value(); }
  // 0 when idle.
  int frames_left() const;

 private:
  friend class World;
  void fire_if_due(std::int64_t frame);

  std::function<void()> handler_;
  std::optional<std::int64_t> due_frame_;
};

}  // namespace runtime
