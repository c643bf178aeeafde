/*
 * Gives the device's clock plus the server's correction, and the hour counts that rest on it. The
 * correction and the trust flag live in one shared TrustedTime, which starts out untrusted.
 */
#include "core/trusted_time.h"

#include <cmath>
#include <string>

#include "core/debug.h"
#include "runtime/clock.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

TrustedTime& trusted_time() { return state<TrustedTime>(); }

bool time_is_correct() { return !trusted_time().is_local_time_need_fix; }

Datetime time_correct_get() { return local_now().plus_seconds(trusted_time().local_time_delta); }

int time_play_hours() { return trusted_time().play_time_seconds / kSecondsPerHour; }

int time_hours_since_first_launch() {
  // The absolute value keeps the count from going negative when the first launch date lies after
  // the present moment.
  return static_cast<int>(std::abs(seconds_between(trusted_time().first_launch_date, time_correct_get())) /
                          kSecondsPerHour);
}

std::optional<Datetime> date_convert_internet_time(std::string_view text) {
  constexpr std::string_view kForm = "YYYY-MM-DD HH:MM:SS";
  constexpr std::size_t kDateLength = kForm.find(' ');
  log("Control time", text);

  const std::size_t space = text.find(' ');
  // The first space must come after the ten characters of the date; anything between the two is
  // dropped. "2024-01-05 12-30-45.678" becomes "2024-01-05 12:30:45".
  if (space == std::string_view::npos || space < kDateLength) return {};
  // Whatever follows the seconds, and whatever separates the time's fields, does not matter.
  std::string exact = std::string(text.substr(0, kDateLength)).append(text.substr(space, kForm.size() - kDateLength));
  // A time cut short leaves fewer than 19 characters, and the two writes below rely on the full
  // length.
  if (exact.size() != kForm.size()) return {};
  exact[kForm.find(':')] = ':';
  exact[kForm.rfind(':')] = ':';
  return Datetime::parse(exact);
}

}  // namespace core
