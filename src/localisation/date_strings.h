#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/datetime.h"

namespace localisation {

// The error marker for no time.
std::string date_string_hh_mm(std::optional<runtime::Datetime> time);
// "01.01.2026 (09:05)".
std::string date_string_dd_mm_yy_hh_mm(runtime::Datetime time);
// The chat list's label: the time within 24 hours of now, the weekday within a week, else the date.
std::string date_string_by_span(runtime::Datetime time);
// In the current language.
std::string date_get_week_name(runtime::Datetime time);
// The month's key, untranslated; its text takes the day as "{0}".
std::string_view date_get_month_name(runtime::Datetime time);

// A span of less than a day.
struct Countdown {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// To the nearest second, whichever is the earlier; a day or more is 23:59:59.
Countdown date_calc_span(runtime::Datetime a, runtime::Datetime b);
std::string date_string_hh_mm_ss(Countdown span);
std::string date_string_mm_ss(Countdown span);

// The time left on the trusted clock: countdown_mm_ss(core::timers().restore_live.get()).
// "~~:~~:~~" and "~~:~~" without an end or while the time is not trusted.
std::string countdown_hh_mm_ss(std::optional<runtime::Datetime> end);
std::string countdown_mm_ss(std::optional<runtime::Datetime> end);

}  // namespace localisation
