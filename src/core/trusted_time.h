#pragma once

#include <optional>
#include <string_view>

#include "runtime/datetime.h"

// The clock of every real-time rule: the device's, corrected by what the time server said.
// o_time_controller keeps it; without one the time is never trusted.
namespace core {

struct TrustedTime {
  bool is_local_time_need_fix = true;
  // A fix has begun and no answer has come since.
  bool is_local_time_fix_in_process = false;
  // What the server last said; nothing from the start of a fix until its answer.
  std::optional<runtime::Datetime> control_time;
  // Server minus device, in seconds.
  double local_time_delta = 0;

  int play_time_seconds = 0;
  runtime::Datetime first_launch_date;
};

TrustedTime& trusted_time();

bool time_is_correct();
// Also while the time is not trusted, with the last known correction.
runtime::Datetime time_correct_get();

// Whole hours of play, and whole hours since the first launch.
int time_play_hours();
int time_hours_since_first_launch();

// The server's "YYYY-MM-DD HH:MM:SS", taken as local time.
std::optional<runtime::Datetime> date_convert_internet_time(std::string_view text);

constexpr int time_convert_hours_to_seconds(int hours) { return hours * runtime::kSecondsPerHour; }

}  // namespace core
