/*
 * Keeps each deadline as a moment in memory with a copy in the main save, so that a countdown goes
 * on across launches. Setting and resetting write both at once, and init() reads the saved one
 * back. Whether a deadline has passed is worked out on demand from the corrected clock, so nothing
 * ticks here.
 */
#include "core/timers.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/debug.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "runtime/world.h"

namespace core {

using namespace runtime;

void DeadlineTimer::init() { end_ = save_get_value(save_key_, std::optional<Datetime>()); }

void DeadlineTimer::set(double seconds) {
  // A refusal leaves an earlier deadline as it was, so a caller may simply try again later.
  if (!time_is_correct()) {
    if (titles_.logs_refusal) log(fmt::format("Время не является достоверным! {} невозможно установить!", titles_.set));
    return;
  }
  const Datetime end = time_correct_get().plus_seconds(seconds);
  end_ = save_set_value(save_key_, std::optional(end));
  log(fmt::format("{} установлен и сработает в", titles_.set), end.to_string());
}

void DeadlineTimer::reset() {
  end_ = save_set_value(save_key_, std::optional<Datetime>());
  log(fmt::format("{} сброшен", titles_.reset));
}

std::optional<Datetime> DeadlineTimer::get() const { return time_is_correct() ? end_ : std::nullopt; }

// get() has to be asked first: seconds_left() is also 0 for a timer that does not run. The
// comparison with 0 is exact because std::max returns 0.0 itself once the end is reached.
bool DeadlineTimer::has_passed() const { return get() && seconds_left() == 0; }

double DeadlineTimer::seconds_left() const {
  return end_ ? std::max(seconds_between(time_correct_get(), *end_), 0.0) : 0;
}

// The first string of each is its key in the save; changing one loses the deadlines players
// already have. The endless timer keeps quiet about refusals because its rule calls set() without
// checking the time.
Timers::Timers()
    : restore_live("live_timer", {"Таймер восстановления жизней"}),
      endless_live("endless_live_timer", {.set = "Таймер бесконечных жизней", .logs_refusal = false}),
      reward_cooldown("reward_cooldown_timer", {"Таймер отката рулетки"}),
      live_ads_cooldown("live_ads_cooldown_timer",
                        {.set = "Таймер отката жизни за рекламу", .reset = "Таймер отката жизней за рекламу"}),
      special_offer_cooldown("special_offer_cooldown_timer", {"Таймер специального предложения"}),
      camera_ads_cooldown("camera_ads_cooldown_timer", {"Таймер отката монет за рекламу"}),
      promo_shop("promo_shop_timer", {"Таймер жизни промо магазина"}) {
  init();
}

void Timers::init() {
  // A timer left out of this list would forget its deadline at the next launch.
  for (DeadlineTimer* timer : {&restore_live, &endless_live, &reward_cooldown, &live_ads_cooldown,
                               &special_offer_cooldown, &camera_ads_cooldown, &promo_shop}) {
    timer->init();
  }
}

Timers& timers() { return state<Timers>(); }

}  // namespace core
