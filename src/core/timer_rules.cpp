/*
 * Moves the game's deadlines forward once per call: each rule checks the wallet or the offers,
 * starts its timer where that is due, and acts once the timer has passed. The rules keep no state
 * of their own, and lives are worked out from how late the call comes, so time spent with the game
 * closed counts too. While the time is not trusted, no timer starts or ends here.
 */
#include "core/timer_rules.h"

#include <algorithm>
#include <cmath>

#include "core/game_phase.h"
#include "core/offers.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "core/wallet.h"

namespace core {
namespace {

bool is_short_of_lives() { return wallet().player_lives < kMaxLives; }

void restore_lives(DeadlineTimer& timer) {
  if (const auto due = timer.get(); due && !is_short_of_lives()) {
    timer.reset();
  } else if (due && timer.has_passed()) {
    const LifeRestoration restoration =
        life_restoration(wallet().player_lives, runtime::seconds_between(*due, time_correct_get()));
    timer.reset();
    player_lives_change(restoration.lives_restored);
    // Carries on the interval already under way; a full one would lose the seconds since the last
    // life fell due.
    if (is_short_of_lives()) timer.set(restoration.seconds_to_next);
  }
  // The life that a level takes comes back on a win, so its timer waits for the level to close.
  if (is_short_of_lives() && !timer.exists() && !is_in_mini_game()) timer.set(kLifeIntervalSeconds);
}

void limit_endless_lives(DeadlineTimer& timer) {
  if (wallet().player_is_endless_lives && !timer.exists()) timer.set(wallet().player_endless_lives_duration);
  if (!timer.has_passed()) return;
  // The flag must go off along with the timer: left on, it would start another endless period at
  // the next step.
  player_is_endless_lives_change(false);
  timer.reset();
}

void limit_special_offer(DeadlineTimer& timer) {
  const std::optional<int> offer = offers().special_offer_number;
  // The last offer has no day limit. The time is checked first because this timer logs every
  // refused set().
  if (!offer || offer == kLastSpecialOffer || !time_is_correct()) return;
  if (!timer.exists()) timer.set(kDayLimitSeconds);
  if (!timer.has_passed()) return;
  timer.reset();
  special_offer_number_set(std::nullopt);
}

void limit_promo_shop(DeadlineTimer& timer) {
  if (!offers().promo_shop_enabled || offers().is_promo_link_counting || !time_is_correct()) return;
  // The link starts the timer, unless the time was not trusted then or the game closed first.
  if (!timer.exists()) timer.set(kDayLimitSeconds);
  if (!timer.has_passed()) return;
  timer.reset();
  promo_shop_enabled_set(std::nullopt);
}

}  // namespace

LifeRestoration life_restoration(int lives, double seconds_overdue) {
  // The + 1 is the life the timer itself stood for. At 2500 seconds overdue, floor(2500 / 1199) +
  // 1 = 3 lives, if there is room, and 2500 - 2398 = 102 seconds of the next interval are spent,
  // leaving 1097.
  const double earned = std::floor(seconds_overdue / kLifeIntervalSeconds) + 1;
  // Not below 0, since std::clamp needs its bounds in order even when lives exceed the maximum.
  const double room = std::max(kMaxLives - lives, 0);
  return {static_cast<int>(std::clamp(earned, 0.0, room)),
          kLifeIntervalSeconds - std::fmod(seconds_overdue, kLifeIntervalSeconds)};
}

void run_timer_rules() {
  Timers& all = timers();
  restore_lives(all.restore_live);
  limit_endless_lives(all.endless_live);
  for (DeadlineTimer* cooldown : {&all.live_ads_cooldown, &all.camera_ads_cooldown, &all.reward_cooldown}) {
    if (cooldown->has_passed()) cooldown->reset();
  }
  limit_special_offer(all.special_offer_cooldown);
  limit_promo_shop(all.promo_shop);
}

}  // namespace core
