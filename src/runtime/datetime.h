#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct CivilTime {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// A wall-clock moment without a zone: days since 1899-12-30, as the save files hold it.
struct Datetime {
  double days = 0;

  static Datetime from_civil(const CivilTime& civil);
  // Exactly "YYYY-MM-DD HH:MM:SS" of a real date.
  static std::optional<Datetime> parse(std::string_view text);

  CivilTime civil() const;
  // 0 is Sunday.
  int weekday() const;
  // "YYYY-MM-DD HH:MM:SS".
  std::string to_string() const;

  constexpr Datetime plus_seconds(double seconds) const { return {days + seconds / kSecondsPerDay}; }
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
  friend constexpr auto operator<=>(Datetime, Datetime) = default;
};

// Negative when `to` is the earlier. Rounded to the millisecond, so that whole seconds come out whole.
double seconds_between(Datetime from, Datetime to);

}  // namespace runtime
