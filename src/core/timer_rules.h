#pragma once

namespace core {

struct LifeRestoration {
  int lives_restored = 0;
  // Until the life after those.
  double seconds_to_next = 0;
};

// A life for the timer that ended `seconds_overdue` ago, and one for each interval since, up to the maximum.
LifeRestoration life_restoration(int lives, double seconds_overdue);

// Restores lives, starts the timers that start by themselves, and ends those whose moment has come.
// o_time_controller runs it every step.
void run_timer_rules();

}  // namespace core
