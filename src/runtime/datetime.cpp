/*
 * Converts between a fractional day count and calendar fields by way of std::chrono. On the way
 * out, moment_of makes a whole second of the count, and both civil and weekday read that moment.
 * On the way in, from_civil counts days and adds the time as a fraction; it checks nothing, so
 * parse validates its fields first.
 */
#include "runtime/datetime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace runtime {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kEpoch = chrono::year{1899} / 12 / 30;
// The years 1 to 9999, so that a wild number from a damaged file still makes a date.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;
constexpr double kMillisecondsPerSecond = 1000;

chrono::year_month_day date_of(const CivilTime& civil) { return chrono::year{civil.year} / civil.month / civil.day; }

chrono::sys_seconds moment_of(Datetime datetime) {
  // Most seconds are no exact fraction of a day in a double, so 12:00:01 may be held a hair too
  // low. The rounding in seconds_between restores it before the floor, which would otherwise give
  // 12:00:00.
  const double seconds = seconds_between({}, {std::clamp(datetime.days, kFirstDay, kLastDay)});
  return kEpoch + chrono::seconds(static_cast<std::int64_t>(std::floor(seconds)));
}

}  // namespace

Datetime Datetime::from_civil(const CivilTime& civil) {
  const Datetime midnight{static_cast<double>((chrono::sys_days(date_of(civil)) - kEpoch).count())};
  return midnight.plus_seconds(civil.hour * kSecondsPerHour + civil.minute * kSecondsPerMinute + civil.second);
}

std::optional<Datetime> Datetime::parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  // The comparison covers the length as well, so the fixed offsets below lie within the text.
  if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;
  const auto number = [text](int offset, int digits) {
    int value = 0;
    std::from_chars(text.data() + offset, text.data() + offset + digits, value);
    return value;
  };
  const CivilTime civil{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
  // This must come before from_civil, where sys_days would quietly turn 30 February 2023 into 2
  // March.
  if (!date_of(civil).ok() || civil.hour > 23 || civil.minute > 59 || civil.second > 59) return std::nullopt;
  return from_civil(civil);
}

CivilTime Datetime::civil() const {
  const auto moment = moment_of(*this);
  // Rounds down even before 1970, where the count is negative, so the seconds of the day stay
  // within 0 to 86399.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const auto seconds = static_cast<int>((moment - midnight).count());
  // For example, 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds.
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          seconds / kSecondsPerHour,
          seconds % kSecondsPerHour / kSecondsPerMinute,
          seconds % kSecondsPerMinute};
}

int Datetime::weekday() const {
  return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(moment_of(*this))).c_encoding());
}

std::string Datetime::to_string() const {
  const CivilTime c = civil();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

double seconds_between(Datetime from, Datetime to) {
  return std::round((to.days - from.days) * kSecondsPerDay * kMillisecondsPerSecond) / kMillisecondsPerSecond;
}

}  // namespace runtime
