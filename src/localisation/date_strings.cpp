/*
 * Turns points in time into short texts for the interface. Dates and clock times are read from
 * civil fields, while countdowns pass through time_left(), which measures against the correct
 * clock, and date_calc_span(), which splits the seconds. date_string_by_span() measures against
 * the local clock instead, so its labels do not depend on the correct time being known.
 */
#include "localisation/date_strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/strings.h"
#include "core/trusted_time.h"
#include "localisation/interface_text.h"
#include "runtime/clock.h"
#include "runtime/maths.h"

namespace localisation {

using namespace runtime;

namespace {

// Sunday must come first, since weekday() serves as the index; at() throws for a value beyond the
// list.
constexpr std::array<std::string_view, 7> kWeekdayKeys{"%sunday%",   "%monday%", "%tuesday%", "%wednesday%",
                                                       "%thursday%", "%friday%", "%saturday%"};
constexpr std::array<std::string_view, 12> kMonthKeys{"%january%",   "%february%", "%march%",    "%april%",
                                                      "%may%",       "%june%",     "%july%",     "%august%",
                                                      "%september%", "%october%",  "%november%", "%december%"};

std::string dotted_date(Datetime time) {
  const CivilTime civil = time.civil();
  return fmt::format("{:02}.{:02}.{}", civil.day, civil.month, civil.year);
}

std::optional<Countdown> time_left(std::optional<Datetime> end) {
  if (!end || !core::time_is_correct()) return {};
  return date_calc_span(*end, core::time_correct_get());
}

}  // namespace

std::string date_string_hh_mm(std::optional<Datetime> time) {
  if (!time) return std::string(core::kErrorText);
  const CivilTime civil = time->civil();
  return fmt::format("{:02}:{:02}", civil.hour, civil.minute);
}

std::string date_string_dd_mm_yy_hh_mm(Datetime time) {
  return fmt::format("{} ({})", dotted_date(time), date_string_hh_mm(time));
}

std::string date_string_by_span(Datetime time) {
  // Future times count like past ones. 30 hours are 1.25 days and give the weekday; from 7 days on
  // a weekday could mean two dates, so the full date takes over.
  const double days = std::abs(seconds_between(time, local_now())) / kSecondsPerDay;
  if (days < 1) return date_string_hh_mm(time);
  return days < kWeekdayKeys.size() ? date_get_week_name(time) : dotted_date(time);
}

std::string date_get_week_name(Datetime time) {
  return language_interface_get_string(kWeekdayKeys.at(static_cast<std::size_t>(time.weekday())));
}

std::string_view date_get_month_name(Datetime time) {
  return kMonthKeys.at(static_cast<std::size_t>(time.civil().month - 1));
}

Countdown date_calc_span(Datetime a, Datetime b) {
  // The cap comes before the rounding, for 86399.6 seconds would round to 86400 and read 24:00:00.
  // 3725 seconds split into 1, 2 and 5.
  const int span = round_to_int(std::min<double>(std::abs(seconds_between(a, b)), kSecondsPerDay - 1));
  return {span / kSecondsPerHour, span % kSecondsPerHour / kSecondsPerMinute, span % kSecondsPerMinute};
}

std::string date_string_hh_mm_ss(Countdown span) {
  return fmt::format("{:02}:{}", span.hours, date_string_mm_ss(span));
}

// The hours are left out: 1 hour, 2 minutes and 5 seconds give "02:05".
std::string date_string_mm_ss(Countdown span) { return fmt::format("{:02}:{:02}", span.minutes, span.seconds); }

std::string countdown_hh_mm_ss(std::optional<Datetime> end) {
  const std::optional<Countdown> left = time_left(end);
  return left ? date_string_hh_mm_ss(*left) : "~~:~~:~~";
}

std::string countdown_mm_ss(std::optional<Datetime> end) {
  const std::optional<Countdown> left = time_left(end);
  return left ? date_string_mm_ss(*left) : "~~:~~";
}

}  // namespace localisation
