#pragma once

#include "runtime/alarm.h"

namespace core {

// Lenient: false only once the network has been gone for a minute. Without a poller both are true.
bool is_device_online();
// What the latest poll found.
bool is_device_online_strict();
// Asks the system now.
bool os_is_internet_connected();

// Polls the network for the two online states.
class o_online_status_controller : public runtime::Object {
 public:
  void poll_soon();

 private:
  void on_create() override;
  void poll();
  void confirm_outage();

  runtime::Alarm poll_alarm_{*this, [this] { poll(); }};
  runtime::Alarm outage_alarm_{*this, [this] { confirm_outage(); }};
};

}  // namespace core
