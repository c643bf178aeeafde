#pragma once

#include "runtime/datetime.h"

namespace runtime {

// The one source of time, handed to the engine.
class Clock {
 public:
  virtual ~Clock() = default;
  // Runs steadily from any start.
  virtual double seconds() const = 0;
  // The device's local time, which may jump.
  virtual Datetime now() const = 0;
};

// The device's local time.
Datetime local_now();
// Seconds since the previous frame.
double frame_seconds();

}  // namespace runtime
