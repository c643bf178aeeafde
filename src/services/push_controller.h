#pragma once

#include <vector>

#include "platform/launch_events.h"
#include "runtime/alarm.h"
#include "runtime/events.h"

namespace services {

// Rebuilds the queue of pushes every five minutes, so that their delays count from the last minutes of play.
class o_push_notification_controller : public runtime::Object {
 public:
  static constexpr int kDepth = -1000;

 private:
  void on_create() override { refresh_alarm_.arm(1); }
  void on_step() override;
  void refresh();

  runtime::Alarm refresh_alarm_{*this, [this] { refresh(); }};
  // Runs from a tap for as long as another would make it a double one.
  runtime::Alarm double_tap_alarm_{*this};
};

// Acts on the pushes that the player opens. It listens from the very start, since a push may be what started the game.
class o_opened_push_controller : public runtime::Object, public runtime::Listener<platform::PushOpened> {
 public:
  static constexpr int kDepth = -100;

  void on_event(const platform::PushOpened& push) override;

 private:
  void on_step() override;

  // Until the game is ready for them.
  std::vector<std::string> held_data_;
};

}  // namespace services
