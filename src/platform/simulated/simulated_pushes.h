#pragma once

#include <vector>

#include "platform/pushes.h"
#include "platform/simulated/phone.h"
#include "runtime/datetime.h"

namespace platform {

// A queue of notifications that only a test opens. The desktop has none: there, every request is dropped.
class SimulatedPushes : public Pushes {
 public:
  struct Scheduled {
    Push push;
    // On the device's clock.
    runtime::Datetime due;
  };

  explicit SimulatedPushes(const Phone& phone) : phone_(phone) {}

  // The soonest first.
  std::vector<Scheduled> queue() const;
  // The player taps the notification that fell due first. False when none has.
  bool open_due();

  void request_permission() override;
  void schedule(const Push& push, double delay_seconds) override;
  void cancel(std::string_view channel) override;

 private:
  void keep(const std::vector<Scheduled>& entries);

  Phone phone_;
};

}  // namespace platform
