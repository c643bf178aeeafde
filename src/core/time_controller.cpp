/*
 * Watches the device clock and replaces the control time when that clock jumps or the network is
 * gone. The begin step finds the need and drops the control time, the step keeps a request alarm
 * going until the time is correct, and on_event passes a server answer to take_server_time. All of
 * them share the TrustedTime state. The object also loads timers and offers, runs the timer rules
 * and counts play time.
 */
#include "core/time_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/debug.h"
#include "core/game_phase.h"
#include "core/offers.h"
#include "core/online.h"
#include "core/timer_rules.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "runtime/clock.h"

namespace core {

using namespace runtime;

namespace {

constexpr std::string_view kTimePath = "/prod/timer";
constexpr std::string_view kPlayTimeKey = "play_time_seconds";
// Saves hold it with this spelling.
constexpr std::string_view kFirstLaunchKey = "first_laucnh_date";

// Counted in frames, unlike the 300 seconds of kLongestTrustedJump.
constexpr int kRequestIntervalFrames = 300;
// A longer gap between two frames means that the clock was changed, or may have been while the game slept.
constexpr double kLongestTrustedJump = 300;

void poll_network_soon() {
  // Without a poller in the world there is nothing to hurry.
  if (auto* poller = find<o_online_status_controller>()) poller->poll_soon();
}

}  // namespace

void o_time_controller::on_create() {
  // Set before the first begin step, which measures its jump from this value.
  current_local_time_ = local_now();
  const auto first_launch_date = file_get_value(kStatisticFile, kFirstLaunchKey, std::optional<Datetime>());
  is_first_launch_date_set_ = first_launch_date.has_value();
  // Without a saved date the local time stands in, in memory only; note_first_trusted_moment later
  // replaces and saves it.
  trusted_time().first_launch_date = first_launch_date.value_or(current_local_time_);
  trusted_time().play_time_seconds = file_get_value(kStatisticFile, kPlayTimeKey, 0);

  timers().init();
  offers_init();
  request_alarm_.arm(1);
  play_time_alarm_.arm(1);
}

// Before any alarm or step of the frame can act on a clock that has jumped.
void o_time_controller::on_begin_step() {
  // Done before the return below, so the previous time moves on during a fix as well. Otherwise
  // the whole wait would be taken for one jump afterwards.
  const Datetime previous_local_time = std::exchange(current_local_time_, local_now());
  TrustedTime& time = trusted_time();
  // One fix at a time: on_event clears this flag when an HTTP answer arrives.
  if (time.is_local_time_fix_in_process) return;

  // The absolute value makes a clock that was set back count like one set forward. A jump of 301
  // seconds needs a fix, one of exactly 300 does not.
  const double jump = std::abs(seconds_between(previous_local_time, current_local_time_));
  const bool needs_fix = jump > kLongestTrustedJump || !is_device_online() || !time.control_time;
  time.is_local_time_need_fix = needs_fix;
  time.is_local_time_fix_in_process = needs_fix;
  if (!needs_fix) return;

  log("Время не корректно и различается на", jump, "секунд");
  // While this stays empty, each begin step outside a running fix asks for a new one;
  // take_server_time ends that.
  time.control_time.reset();
  poll_network_soon();
}

void o_time_controller::on_step() {
  if (time_is_correct()) {
    request_alarm_.cancel();
    note_first_trusted_moment();
  } else if (!request_alarm_.is_running()) {
    // Armed only when idle, because arming it in every step would keep putting the request off.
    request_alarm_.arm(kRequestIntervalFrames);
  }
  // Runs in every step, whether the time is correct or not.
  run_timer_rules();
}

void o_time_controller::request_time() {
  const platform::RequestId id = platform::api().get(kTimePath);
  log("Запрашиваем контрольное время", static_cast<int>(id));
  // Answers to other requests arrive in on_event too; the id tells them apart. Several requests
  // may be waiting at once.
  list_of_request_time_id_.push_back(id);
}

void o_time_controller::on_event(const platform::HttpAnswer& answer) {
  log("Async HTTP", static_cast<int>(answer.id), answer.http_status, answer.body);
  // Cleared ahead of every return, so that a failed answer also lets on_begin_step judge the clock
  // again.
  trusted_time().is_local_time_fix_in_process = false;

  if (time_is_correct()) {
    log("Время не нуждается в починке");
    // Answers still on their way are no longer needed and will not be recognised as ours.
    list_of_request_time_id_.clear();
    return;
  }
  // Removing the id doubles as the test: nothing removed means that someone else asked.
  const bool is_ours = std::erase(list_of_request_time_id_, answer.id) > 0;
  if (!is_ours) return;
  log("time controller data", answer.body);
  if (!answer.is_complete) return;
  // A body that gives no date changes nothing here, and on_step arms another request while the
  // time is not correct.
  if (const auto server_time = date_convert_internet_time(answer.body)) take_server_time(*server_time);
}

void o_time_controller::take_server_time(Datetime server_time) {
  TrustedTime& time = trusted_time();
  time.control_time = server_time;
  // Measured when the answer is handled, so the time it spent on the way is part of the
  // difference.
  time.local_time_delta = seconds_between(local_now(), server_time);
  log("local_time_delta", time.local_time_delta);
  poll_network_soon();
  list_of_request_time_id_.clear();
}

void o_time_controller::count_play_minute() {
  int& seconds = trusted_time().play_time_seconds;
  // Capping before adding keeps the sum from overflowing: 2147483600 is first lowered to
  // 2147483587 and then ends at the largest int, 2147483647.
  seconds = std::min(seconds, std::numeric_limits<int>::max() - kSecondsPerMinute) + kSecondsPerMinute;
  file_set_value(kStatisticFile, kPlayTimeKey, seconds);
  play_time_alarm_.arm_seconds(kSecondsPerMinute);
}

// Called in every step with a correct time; the two flags let each part act once. Each exchange
// sets its flag and tests the old value in one go.
void o_time_controller::note_first_trusted_moment() {
  // The flag is touched only on a first launch, since the left side is tested first.
  if (is_first_launch() && !std::exchange(is_first_launch_cooldown_was_set_, true)) {
    timers().reward_cooldown.set(kDayLimitSeconds);
  }
  if (!std::exchange(is_first_launch_date_set_, true)) {
    // Overwrites the local time that on_create put in when the save held no date.
    trusted_time().first_launch_date = time_correct_get();
    file_set_value(kStatisticFile, kFirstLaunchKey, std::optional(trusted_time().first_launch_date));
  }
}

}  // namespace core
