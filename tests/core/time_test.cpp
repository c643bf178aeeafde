/*
 * Runs a test game frame by frame against a simulated server, network and device clock to pin down
 * when the game trusts its time and what its timers do with and without that trust. The fixture's
 * helpers bring the game to a known state: controllers started, then either trust reached or the
 * server left silent. Tests then skip seconds, shift the clock or relaunch with a later
 * options.now, and usually let a frame run before they look, because timers react while frames
 * run. wait counts frames, 60 to the second, while skip counts seconds.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/game_phase.h"
#include "core/offers.h"
#include "core/online.h"
#include "core/time_controller.h"
#include "core/timer_rules.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace core {
namespace {

using namespace runtime;

// The frames that pass while a test waits for the server.
constexpr double kSlackSeconds = 12;

class Time : public support::TestGame {
 protected:
  static void start_controllers() {
    first_launch_init();
    create<o_time_controller>(0);
    create<o_online_status_controller>(0);
  }

  void start_trusted() {
    start_controllers();
    wait_for_trust();
  }

  void start_without_server() {
    game->set_server(false);
    start_controllers();
    game->wait(10);
  }

  // One frame runs before trust is asked for, so that a clock jump made just before can first cost
  // the old trust. The limit of 400 frames leaves room for the 300 that lie between two requests.
  void wait_for_trust() {
    game->set_server(true);
    game->wait();
    ASSERT_TRUE(game->wait_until(time_is_correct, 400));
  }

  void suspend(double seconds) {
    game->skip(seconds);
    wait_for_trust();
  }

  // Takes the outbox away as it counts, so a result covers only the requests made since the last
  // call.
  long take_time_requests() {
    return std::ranges::count_if(game->take_outbox(),
                                 [](const std::string& line) { return line.find("/prod/timer") != std::string::npos; });
  }
};

TEST_F(Time, ReadsOnlyTheServersOwnForm) {
  const Datetime expected = Datetime::from_civil({2026, 2, 28, 23, 5, 9});
  // Dots may stand in for the colons of the time, and a fraction of a second and a line end are
  // dropped.
  for (const char* good : {"2026-02-28 23:05:09", "2026-02-28 23.05.09.123\n"}) {
    EXPECT_EQ(date_convert_internet_time(good), expected) << good;
  }
  // February 30 has the right shape but is no date, so checking the digits and separators is not
  // enough.
  for (const char* bad : {"", "2026/02/28 23:05:09", "2026-02-28T23:05:09", "2026-02-30 23:05:09", "2026-02-28 23:05",
                          "2026-02-28 2x:05:09", "<h1>502 Bad Gateway</h1>"}) {
    EXPECT_EQ(date_convert_internet_time(bad), std::nullopt) << bad;
  }
}

TEST_F(Time, AsksEveryFiveSecondsUntilTheServerAnswers) {
  game->set_server(false);
  start_controllers();
  game->wait();
  EXPECT_EQ(take_time_requests(), 1);
  // The first request went out in the first frame. After 299 more the next is still one frame
  // short of 5 seconds, and the 300th sends it.
  game->wait(299);
  EXPECT_EQ(take_time_requests(), 0);
  game->wait();
  EXPECT_EQ(take_time_requests(), 1);
  EXPECT_FALSE(time_is_correct());

  wait_for_trust();
  // At the old pace 700 frames would hold two more requests. The one counted below is the request
  // that brought the time, so asking has stopped.
  game->wait(700);
  EXPECT_EQ(take_time_requests(), 1);
}

TEST_F(Time, LearnsTheTimeFromARealServerAfterAnErrorPage) {
  // The && keeps requests for other paths out of the count: the first time request gets the error
  // page, later ones the time.
  const support::LoopbackServer server([requests = 0](const std::string& request) mutable {
    return request.starts_with("GET /prod/timer ") && ++requests > 1 ? "2031-07-01 08:30:00" : "<h1>Try later</h1>";
  });
  write_data("config.json", R"({"api_host": "http://)" + server.address() + R"("})");
  relaunch();
  start_controllers();

  // Frames cost no real time here, so each leaves the server a moment.
  ASSERT_TRUE(game->wait_until(
      [] {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return time_is_correct();
      },
      50'000));
  EXPECT_GE(take_time_requests(), 2);
  EXPECT_EQ(time_correct_get().to_string(), "2031-07-01 08:30:00");
}

TEST_F(Time, IgnoresAnswersToOtherRequests) {
  start_without_server();
  // The answer is well formed and successful, so its id, which belongs to no request of the
  // controller, is the one reason to drop it.
  find<o_time_controller>()->on_event({platform::RequestId{999}, true, 200, "2030-01-01 00:00:00"});
  game->wait();
  EXPECT_FALSE(time_is_correct());
}

TEST_F(Time, MovingTheDeviceClockWinsNothing) {
  start_trusted();
  player_lives_change(-1);
  game->shift_device_clock(299);
  game->wait();
  EXPECT_TRUE(time_is_correct());

  // A shift of 299 seconds was tolerated. This one brings the total to 7200, which costs the
  // trust.
  game->shift_device_clock(7200 - 299);
  game->wait();
  EXPECT_FALSE(time_is_correct());
  // The timer is kept but gives no due time while the clock is in doubt, so the missing life is
  // still owed.
  EXPECT_TRUE(timers().restore_live.exists());
  EXPECT_EQ(timers().restore_live.get(), std::nullopt);

  wait_for_trust();
  // The server's form is read to whole seconds, hence a tolerance of a little over one. The delta
  // cancels the shift, and the life that 7200 extra seconds would have restored has not come: 4
  // remain.
  EXPECT_NEAR(trusted_time().local_time_delta, -7200, 1.1);
  EXPECT_EQ(wallet().player_lives, 4);
}

TEST_F(Time, AShortOutageDropsOnlyTheStrictStateAndALongOneTheTrust) {
  start_trusted();
  game->set_network(false);
  // About 58 seconds: enough to lose the strict state, but not the trust.
  game->wait(3500);
  EXPECT_FALSE(is_device_online_strict());
  game->set_network(true);
  game->wait(600);
  EXPECT_TRUE(is_device_online_strict() && is_device_online() && time_is_correct());

  game->set_network(false);
  ASSERT_TRUE(game->wait_until([] { return !is_device_online_strict(); }, 300));
  // The looser state lasts 3600 frames, one minute, beyond the strict one. This stops a frame
  // before that, and the two frames below cross it.
  game->wait(3599);
  EXPECT_TRUE(is_device_online());
  game->wait(2);
  EXPECT_FALSE(is_device_online());
  EXPECT_FALSE(time_is_correct());

  game->set_network(true);
  EXPECT_TRUE(game->wait_until(time_is_correct, 700));
}

TEST_F(Time, AFirstLaunchIsDatedAndLocksTheWheelOnceTheTimeIsTrusted) {
  start_without_server();
  EXPECT_EQ(read_save(kStatisticFile), R"({"play_time_seconds":60})");
  // The main save, which dates the first launch, must wait for a trusted time. The play time does
  // not depend on one.
  EXPECT_FALSE(value_file_exists(kMainSaveFile));
  wait_for_trust();
  EXPECT_NEAR(timers().reward_cooldown.seconds_left(), kDayLimitSeconds, 0.1);

  // The half hour shows that hours are rounded down to 25, and the whole lies past the day for
  // which the wheel is locked.
  options.now = options.now.plus_seconds(25.5 * kSecondsPerHour);
  relaunch();
  start_trusted();
  EXPECT_FALSE(timers().reward_cooldown.exists());
  EXPECT_EQ(time_hours_since_first_launch(), 25);
  game->wait(3600);
  // 60 seconds come from the first launch, 60 from the start of the second and 60 from the minute
  // just played.
  EXPECT_EQ(file_get_value(kStatisticFile, "play_time_seconds", 0), 180);
}

TEST(Lives, ComeBackOneForEachIntervalUpToFive) {
  // The interval is 1199 seconds, and a timer that is just due already gives one life. For 1300
  // overdue one more interval fits, so 2 lives return and the next is 2 * 1199 - 1300 = 1098 away.
  // In the last row the cap of five cuts off the rest and the wait starts afresh.
  const struct {
    int lives;
    double overdue;
    int restored;
    double to_next;
  } cases[] = {{4, 0, 1, 1199}, {1, 1198.5, 1, 0.5}, {1, 1300, 2, 1098}, {2, 3000, 3, 597}, {0, 1199e7, 5, 1199}};
  for (const auto& c : cases) {
    const LifeRestoration restoration = life_restoration(c.lives, c.overdue);
    EXPECT_EQ(restoration.lives_restored, c.restored) << c.overdue;
    EXPECT_EQ(restoration.seconds_to_next, c.to_next) << c.overdue;
  }
}

TEST_F(Time, LivesCatchUpAfterTheGameWasClosed) {
  start_trusted();
  player_lives_change(-4);
  game->wait();
  const Datetime first_due = timers().restore_live.get().value();

  // One life was left. 1300 seconds past the due time bring 2 more, and the next due time is
  // counted from the first one, not from the relaunch, so no part of an interval is lost.
  options.now = first_due.plus_seconds(1300);
  relaunch();
  start_trusted();
  EXPECT_EQ(wallet().player_lives, 3);
  EXPECT_NEAR(seconds_between(first_due, timers().restore_live.get().value()), 2 * kLifeIntervalSeconds, 0.01);

  // This makes 8 lives. With five or more there is nothing to restore, so the timer goes.
  player_lives_change(5);
  game->wait();
  EXPECT_FALSE(timers().restore_live.exists());
}

TEST_F(Time, TheLifeTimerWaitsForTheLevelToClose) {
  // The smallest object that passes for an open level; what holds the timer back is that it
  // exists.
  struct o_level : Object, PuzzleLevel {};
  start_trusted();
  auto& level = create<o_level>(0);
  player_lives_change(-1);
  game->wait(5);
  EXPECT_FALSE(timers().restore_live.exists());
  level.destroy();
  game->wait();
  // The full interval is left, so the frames spent in the level do not count towards it.
  EXPECT_EQ(timers().restore_live.seconds_left(), kLifeIntervalSeconds);
}

TEST_F(Time, GrantsOfEndlessLivesAddUpWithOrWithoutTrustedTime) {
  start_without_server();
  player_is_endless_lives_change(true, 1000);
  player_is_endless_lives_change(true, 2000);
  wait_for_trust();
  player_is_endless_lives_change(true, 4000);
  // 1000 + 2000 from before the trust and 4000 after it.
  EXPECT_NEAR(timers().endless_live.seconds_left(), 7000, 0.1);

  // 7500 seconds outrun the 7000 that were left. The new grant must then count in full, neither
  // cut to 2500 by the overrun nor added to time already used up.
  game->skip(7500);
  game->wait();
  player_is_endless_lives_change(true, 3000);
  wait_for_trust();
  EXPECT_NEAR(timers().endless_live.seconds_left(), 3000, 0.1);

  suspend(3000);
  EXPECT_FALSE(wallet().player_is_endless_lives);
  EXPECT_FALSE(timers().endless_live.exists());
}

TEST_F(Time, CooldownsStartAndEndOnlyOnTrustedTime) {
  start_without_server();
  timers().live_ads_cooldown.set(kAdCooldownSeconds);
  EXPECT_FALSE(timers().live_ads_cooldown.exists());

  wait_for_trust();
  timers().live_ads_cooldown.set(kAdCooldownSeconds);
  timers().camera_ads_cooldown.set(kAdCooldownSeconds);
  // The cooldown's time has passed, but the skip also cost the trust, so the timers must stand
  // until the server answers again.
  game->skip(kAdCooldownSeconds);
  game->wait(10);
  EXPECT_TRUE(timers().live_ads_cooldown.exists());
  wait_for_trust();
  EXPECT_EQ(save_get_value("live_ads_cooldown_timer", 0), kStoredNone);
  EXPECT_EQ(save_get_value("camera_ads_cooldown_timer", 0), kStoredNone);
}

TEST_F(Time, OffersCloseAfterADayExceptTheLast) {
  write_save(kSpecialFile, R"({"special_offer_number":15})");
  start_trusted();
  // The frames spent waiting for the server take game time too. Stopping 12 seconds early keeps
  // them, at most about 7 seconds, from closing the offer too soon.
  suspend(kDayLimitSeconds - kSlackSeconds);
  EXPECT_EQ(offers().special_offer_number, 15);
  suspend(kSlackSeconds);
  EXPECT_EQ(read_save(kSpecialFile), R"({"special_offer_number":-4})");

  special_offer_number_set(kLastSpecialOffer);
  game->wait();
  EXPECT_FALSE(timers().special_offer_cooldown.exists());
}

TEST_F(Time, APromoShopThatMissedItsTimerStillEnds) {
  write_save(kSpecialFile, R"({"promo_shop_enabled":2})");
  // While this flag is set no shop timer starts, although the save says that the shop is open.
  // Once it is cleared, a frame is enough to start the missed timer.
  offers().is_promo_link_counting = true;
  start_trusted();
  EXPECT_FALSE(timers().promo_shop.exists());

  offers().is_promo_link_counting = false;
  game->wait();
  suspend(kDayLimitSeconds);
  EXPECT_EQ(read_save(kSpecialFile), R"({"promo_shop_enabled":-4})");
}

}  // namespace
}  // namespace core
