#pragma once

#include <optional>
#include <string_view>

#include "runtime/datetime.h"

namespace core {

// A second short of the round figure, so that count-downs start at 19:59, 01:59:59 and 23:59:59.
inline constexpr int kLifeIntervalSeconds = 1199;
inline constexpr int kAdCooldownSeconds = 7199;
inline constexpr int kDayLimitSeconds = 86399;

// A moment on the trusted clock at which something ends, kept in the main save.
class DeadlineTimer {
 public:
  // What the debug log calls the timer.
  struct Titles {
    std::string_view set;
    std::string_view reset = set;
    bool logs_refusal = true;
  };

  DeadlineTimer(std::string_view save_key, Titles titles) : save_key_(save_key), titles_(titles) {}

  void init();
  // Starts it anew; refused while the time is not trusted.
  void set(double seconds);
  void reset();

  // Whether it runs, trusted time or not.
  bool exists() const { return end_.has_value(); }
  // Its end; nothing while the time is not trusted.
  std::optional<runtime::Datetime> get() const;
  // Never while the time is not trusted.
  bool has_passed() const;
  // 0 when it has passed or does not run; a guess while the time is not trusted.
  double seconds_left() const;

 private:
  std::string_view save_key_;
  Titles titles_;
  std::optional<runtime::Datetime> end_;
};

struct Timers {
  Timers();
  void init();

  DeadlineTimer restore_live;
  DeadlineTimer endless_live;
  // The reward wheel.
  DeadlineTimer reward_cooldown;
  // A life for a video.
  DeadlineTimer live_ads_cooldown;
  DeadlineTimer special_offer_cooldown;
  // A coin for a video.
  DeadlineTimer camera_ads_cooldown;
  DeadlineTimer promo_shop;
};

Timers& timers();

}  // namespace core
