/*
 * Spins the reward wheel and checks which prize comes, what a spin costs and what the screen looks
 * like meanwhile. The first two tests take the running light and the weighted draw on their own,
 * without a screen. The others open the reward tab and tap the hub under different conditions:
 * with a video, as a paying player, with a failed video, with a consent screen and offline. The
 * reward cooldown is their sign that a prize was given.
 */
#include "core/timers.h"
#include "economy/wheel/running_light.h"
#include "economy/wheel/wheel_drawing.h"
#include "economy_game.h"
#include "platform/platform.h"
#include "runtime/view.h"
#include "services/ad_consent.h"
#include "services/ads.h"
#include "services/purchases.h"

namespace economy {
namespace {

using namespace runtime;
using core::BoosterType;
using platform::System;

constexpr std::string_view kInvitation = "Watch a video";

class Wheel : public EconomyGame {
 protected:
  void open_wheel(System system) {
    launch(system);
    // Without this a cooldown could block the spin, and wait_for_prize would take it for a new
    // prize.
    core::timers().reward_cooldown.reset();
    open_tab(shell::Menu::reward);
    game->wait(2);
  }
  void tap_hub() { game->tap(wheel_centre()); }
  bool wait_for_prize() {
    return game->wait_until([] { return core::timers().reward_cooldown.exists(); }, 1200);
  }
  // Without boosters a prize is one or two coins or a life.
  static int winnings() {
    // Coins and lives are measured from their starting values, so the sum is 0 before a spin, 2
    // after two coins and 1 after a life.
    return wallet().player_coins - core::kStartingCoins + wallet().player_lives - core::kMaxLives;
  }
  static bool is_zoomed() { return camera() != view_rect(); }
};

TEST_F(Wheel, TheLightAlwaysComesToRestOnItsTarget) {
  RunningLight light;
  for (int spin = 0; spin < 300; ++spin) {
    // The square spreads the targets unevenly, with repeats and jumps: the first ones are 0, 0, 0,
    // 1, 2, 3. The one light serves all the spins, so anything left over from a spin would show in
    // the next.
    const int target = spin * spin / 7 % kSectorCount;
    light.start(target);
    int frames = 0;
    while (light.advance()) ++frames;
    ASSERT_EQ(light.lit_sector(), target) << spin;
    ASSERT_NEAR(frames, 315, 48);
  }
}

TEST_F(Wheel, PrizesFollowTheirWeightsAndLeaveOutWhatIsOfNoUse) {
  launch();
  const auto expect_shares = [](const SectorWeights& expected) {
    constexpr int kDrawsPerShare = 1000;
    SectorWeights wins{};
    for (const int share : expected) {
      // The outer loop only sets the number of draws, 1000 for each share. The weights 1, 0, 1, 0,
      // 1, 1 make 4000 draws, with about 1000 wins for each open sector.
      for (int draw = 0; draw < share * kDrawsPerShare; ++draw) ++wins.at(wheel_draw_sector(wheel_weights(wallet())));
    }
    for (int sector = 0; sector < kSectorCount; ++sector) {
      // The tolerance grows with the share, so a sector of weight 0 must not win even once.
      EXPECT_NEAR(wins[sector], expected[sector] * kDrawsPerShare, expected[sector] * 150) << sector;
    }
  };
  core::player_booster_set_unlocked(BoosterType::shuffle, true);
  expect_shares({1, 0, 1, 0, 1, 1});
  for (const BoosterType booster : core::kBoosterTypes) core::player_booster_set_unlocked(booster, true);
  expect_shares({2, 2, 2, 1, 1, 2});
  // Endless lives make a life useless as a prize, so the weight of sector 4 falls to 0.
  core::player_is_endless_lives_change(true, 600);
  expect_shares({2, 2, 2, 1, 0, 2});
}

TEST_F(Wheel, AVideoBuysOneSpinADay) {
  open_wheel(System::android);
  tap_hub();
  settle();
  EXPECT_TRUE(is_zoomed());
  ASSERT_TRUE(game->wait_until(services::is_ads_control_lock, 120));
  ASSERT_TRUE(wait_for_prize());
  const int won = winnings();
  EXPECT_TRUE(won == 1 || won == 2);
  // The last digit is left out, since the exact second depends on the frames waited.
  EXPECT_TRUE(game->wait_text("23:59:5", 300));
  // The cooldown is running, so a second tap must neither spin nor pay.
  tap_hub();
  game->wait(600);
  EXPECT_EQ(winnings(), won);

  game->skip(core::kDayLimitSeconds);
  EXPECT_TRUE(game->wait_text(kInvitation, 600));
}

TEST_F(Wheel, APayingPlayerSpinsAtOnce) {
  open_wheel(System::android);
  services::in_app_set_paying_player(true);
  tap_hub();
  // Here a timeout is the success: in 200 frames there is no zoom and no video. The prize must
  // still follow.
  EXPECT_FALSE(game->wait_until([] { return is_zoomed() || services::is_ads_control_lock(); }, 200));
  EXPECT_TRUE(wait_for_prize());
}

TEST_F(Wheel, AVideoThatFailsLeavesAUsableScreenAndTheSpin) {
  open_wheel(System::android);
  // The failure must leave the view unzoomed and use up nothing, so no prize and no cooldown may
  // come in the whole wait.
  game->platform().rewarded_video.set_behaviour(platform::SimulatedVideo::Behaviour::fail);
  tap_hub();
  EXPECT_TRUE(game->wait_text("No video available", 300));
  EXPECT_FALSE(is_zoomed());
  EXPECT_FALSE(wait_for_prize());
}

TEST_F(Wheel, TheConsentScreenAndTheOtherTabsAreNeverSeenZoomed) {
  open_wheel(System::ios);
  tap_hub();
  settle();
  // The tab is left in the middle of a spin's start, and the camera has to return to the full view
  // with it.
  open_tab(shell::Menu::game);
  EXPECT_FALSE(is_zoomed());

  open_tab(shell::Menu::reward);
  tap_hub();
  ASSERT_TRUE(game->wait_until(exists<services::o_ui_gdpr>, 120));
  EXPECT_FALSE(is_zoomed());
}

TEST_F(Wheel, OfflineItWaitsForTheNetwork) {
  open_wheel(System::desktop);
  game->set_network(false);
  // The tap must come after the wheel has noticed the lost network, and the second one after it
  // has noticed the return.
  ASSERT_TRUE(game->wait_text("Check your internet", 400));
  tap_hub();
  EXPECT_FALSE(wait_for_prize());
  game->set_network(true);
  ASSERT_TRUE(game->wait_text(kInvitation, 900));
  tap_hub();
  EXPECT_TRUE(wait_for_prize());
}

}  // namespace
}  // namespace economy
