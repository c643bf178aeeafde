/*
 * Keeps one in-memory wallet in step with its saved values. Reads go through wallet(); the player_
 * functions compute a new value in bounds, write it under its key and keep it in memory, so a
 * change needs no separate save. Counts are clamped both on load and on change, so they stay at 0
 * or above. Endless lives are the involved part, since a new grant has to merge with a timer that
 * may be running.
 */
#include "core/wallet.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/timers.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "runtime/maths.h"
#include "runtime/world.h"

namespace core {
namespace {

constexpr std::string_view kCoinsKey = "player_coins";
constexpr std::string_view kLivesKey = "player_lives";
constexpr std::string_view kEndlessKey = "player_is_endless_lives";
constexpr std::string_view kEndlessDurationKey = "player_endless_lives_duration";
constexpr std::string_view kBoostersKey = "player_boosters";
constexpr std::string_view kUnlockedKey = "player_is_booster_unlocked";

// Adds in long long, so the sum cannot overflow before it is clamped: 30 coins with a delta of -50
// give 0, and the largest int plus 1 stays the largest int.
int bounded_sum(int count, int delta, int most = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + delta, 0, most));
}

int load_count(std::string_view key, int default_count) { return std::max(player_get_value(key, default_count), 0); }

template <class T, std::size_t N>
void load_array(std::string_view key, std::array<T, N>& values) {
  // A stored list of another length is accepted: missing entries keep the value the array already
  // has, and surplus ones are ignored.
  const std::vector<T> stored = player_get_value(key, std::vector<T>(N));
  std::copy_n(stored.begin(), std::min(stored.size(), N), values.begin());
}

template <class T, std::size_t N>
void save_array(std::string_view key, const std::array<T, N>& values) {
  player_set_value(key, std::vector<T>(values.begin(), values.end()));
}

Wallet load_wallet() {
  Wallet loaded;
  loaded.player_coins = load_count(kCoinsKey, loaded.player_coins);
  loaded.player_lives = load_count(kLivesKey, loaded.player_lives);
  loaded.player_is_endless_lives = player_get_value(kEndlessKey, false);
  loaded.player_endless_lives_duration = load_count(kEndlessDurationKey, 0);
  load_array(kBoostersKey, loaded.player_boosters);
  for (int& count : loaded.player_boosters) count = std::clamp(count, 0, kMaxBoosters);
  load_array(kUnlockedKey, loaded.player_is_booster_unlocked);
  return loaded;
}

// Loaded on first use, so that a purchase granted during the intro adds to the saved balance.
struct OwnWallet {
  Wallet wallet = load_wallet();
};

Wallet& own_wallet() { return runtime::state<OwnWallet>().wallet; }

// Adds a grant to endless lives that already run, and returns the duration to store.
int prolong_endless_lives(int seconds) {
  DeadlineTimer& timer = timers().endless_live;
  // Endless lives are on but their timer has not been started, so the grant joins the stored
  // duration: 600 waiting plus 300 gives 900.
  if (!timer.exists()) return bounded_sum(wallet().player_endless_lives_duration, seconds);
  if (time_is_correct()) {
    // The running timer takes the grant itself, so only the grant is returned: with 3600 left,
    // 1800 more sets the timer to 5400 and 1800 is stored.
    timer.set(timer.seconds_left() + seconds);
    return seconds;
  }
  // The end cannot move without trusted time, so what seems left is banked and starts with the grant.
  // The bound keeps a clock that was set back from minting lives.
  const double left = std::min<double>(timer.seconds_left(), kDayLimitSeconds);
  timer.reset();
  return bounded_sum(runtime::round_to_int(left), seconds);
}

}  // namespace

const Wallet& wallet() { return own_wallet(); }

// Replaces the whole wallet, so the deferred coins, which are not saved, go back to 0.
void player_init() { own_wallet() = load_wallet(); }

void player_coins_change(int delta) {
  own_wallet().player_coins = player_set_value(kCoinsKey, bounded_sum(wallet().player_coins, delta));
}

void player_coins_deffered_set(int coins) { own_wallet().player_coins_deffered = coins; }

void player_lives_change(int delta) {
  own_wallet().player_lives = player_set_value(kLivesKey, bounded_sum(wallet().player_lives, delta));
}

void player_is_endless_lives_change(bool is_endless, int seconds) {
  // Must come before the writes below, as it reads the old flag and duration. Only a grant on top
  // of active endless lives is merged; otherwise the seconds replace the stored duration.
  const int duration = is_endless && wallet().player_is_endless_lives ? prolong_endless_lives(seconds) : seconds;
  own_wallet().player_endless_lives_duration = player_set_value(kEndlessDurationKey, duration);
  own_wallet().player_is_endless_lives = player_set_value(kEndlessKey, is_endless);
}

void player_booster_change(BoosterType type, int delta) {
  // A reference into the wallet, so save_array below already sees the new count.
  int& count = own_wallet().player_boosters[static_cast<std::size_t>(type)];
  count = bounded_sum(count, delta, kMaxBoosters);
  save_array(kBoostersKey, wallet().player_boosters);
}

void player_booster_set_unlocked(BoosterType type, bool is_unlocked) {
  own_wallet().player_is_booster_unlocked[static_cast<std::size_t>(type)] = is_unlocked;
  save_array(kUnlockedKey, wallet().player_is_booster_unlocked);
}

}  // namespace core
