#pragma once

#include <vector>

#include "platform/http.h"
#include "runtime/alarm.h"
#include "runtime/datetime.h"
#include "runtime/events.h"

namespace core {

// Keeps the trusted time, counts the play time, and runs the deadline timers.
// The time is trusted a few frames after its creation if the server answers.
class o_time_controller : public runtime::Object, public runtime::Listener<platform::HttpAnswer> {
 public:
  void on_event(const platform::HttpAnswer& answer) override;

 private:
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;

  void request_time();
  void take_server_time(runtime::Datetime server_time);
  void count_play_minute();
  void note_first_trusted_moment();

  std::vector<platform::RequestId> list_of_request_time_id_;
  runtime::Datetime current_local_time_;
  bool is_first_launch_date_set_ = false;
  bool is_first_launch_cooldown_was_set_ = false;

  runtime::Alarm request_alarm_{*this, [this] { request_time(); }};
  runtime::Alarm play_time_alarm_{*this, [this] { count_play_minute(); }};
};

}  // namespace core
