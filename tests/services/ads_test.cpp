/*
 * Follows rewarded videos from the request to the payment on simulated phones. A test launches the
 * game for a system, asks for a video of some type and waits while the control lock is held; what
 * the game then pays is read from the list of requests in asked. The iOS tests also go through the
 * consent dialog, whose answer has to outlast a second launch.
 */
#include "services/ads.h"

#include "core/timers.h"
#include "core/value_files.h"
#include "runtime/json.h"
#include "serviced_game.h"
#include "shell/modal.h"

namespace services {
namespace {

using platform::System;
using platform::VideoAdEvent;
using Behaviour = platform::SimulatedVideo::Behaviour;

class Ads : public ServicedGame {
 protected:
  void request(AdsType type) {
    // A fatal assertion in a helper leaves only the helper; the test that called it goes on.
    ASSERT_TRUE(game->wait_until(is_ads_loaded));
    ads_show_video(type);
  }
  void watch_to_end() {
    // The lock has to be seen closed before it is seen open. Waiting for the open lock alone would
    // succeed at once, before the video had begun.
    ASSERT_TRUE(game->wait_until(is_ads_control_lock));
    EXPECT_FALSE(is_ads_loaded());
    ASSERT_TRUE(game->wait_until([] { return !is_ads_control_lock(); }));
    settle();
  }
};

TEST_F(Ads, EachVideoPaysOnceForWhatItWasAsked) {
  launch(System::android);
  for (const AdsType type : {AdsType::life, AdsType::wheel_spin, AdsType::map_coin}) {
    // The cooldown is absent before each of the three requests, so it is the third video that
    // starts it, at about two hours.
    EXPECT_FALSE(core::timers().camera_ads_cooldown.exists());
    request(type);
    watch_to_end();
  }
  EXPECT_EQ(asked, (Asked{"life", "spin", "coins 1"}));
  EXPECT_NEAR(core::timers().camera_ads_cooldown.seconds_left(), 7199, 5);
  EXPECT_FALSE(shell::is_pop_up_showed());
}

TEST_F(Ads, AVideoClosedEarlyPaysInFull) {
  launch(System::android);
  request(AdsType::life);
  ASSERT_TRUE(game->wait_until(is_ads_control_lock));
  // The tap hits a point 60 units in from the right edge, at a height of 60, where the video is
  // closed.
  game->tap({game->engine().view_size.x - 60, 60});
  EXPECT_EQ(asked, Asked{"life"});
}

TEST_F(Ads, AVideoThatWasNeverShownPaysNothing) {
  launch(System::android);
  phone().rewarded_video.set_behaviour(Behaviour::fail);
  request(AdsType::life);
  settle();
  EXPECT_FALSE(shell::is_pop_up_showed());
  EXPECT_FALSE(is_ads_control_lock());
  // A closing event without a video that was shown must not count as one that was watched.
  send(VideoAdEvent::closed);
  EXPECT_EQ(asked, Asked{});
}

TEST_F(Ads, ThePollFindsAVideoWhoseCallbackWasMissed) {
  launch(System::android);
  ASSERT_TRUE(game->wait_until(is_ads_loaded));
  ads_set_loaded(false);
  // After 900 frames the flag is still down, and the next frame raises it.
  game->wait(900);
  EXPECT_FALSE(is_ads_loaded());
  game->wait();
  EXPECT_TRUE(is_ads_loaded());
}

TEST_F(Ads, TheDesktopShowsNoVideo) {
  launch(System::desktop);
  ads_show_video(AdsType::life);
  EXPECT_FALSE(shell::is_pop_up_showed());
  // 1000 frames are longer than the 901 the poll needs on a phone, so the poll is covered too.
  EXPECT_FALSE(game->wait_until(is_ads_loaded, 1000));
}

TEST_F(Ads, IosAsksForConsentOnceAndPassesItOnAtTheNextStart) {
  options.device.language = "de";
  launch(System::ios);
  EXPECT_EQ(take_sent("video_init").at(0)["personalized"], false);
  request(AdsType::wheel_spin);
  // Reading the details leaves the question open: the consent button can still be chosen
  // afterwards.
  choose("Mehr erfahren");
  EXPECT_NE(game->take_outbox().at(0).find("example.com/ads/privacy"), std::string::npos);
  choose("JA, ICH STIMME ZU");
  EXPECT_TRUE(game->has_text("widerrufen"));
  // The video is held back until the notice about withdrawing consent has been confirmed.
  EXPECT_TRUE(take_sent("video").empty());
  game->tap_text("OK");
  watch_to_end();
  EXPECT_EQ(asked, Asked{"spin"});

  launch(System::ios);
  EXPECT_EQ(take_sent("video_init").at(0)["personalized"], true);
}

TEST_F(Ads, ARefusalIsAnAnswerToo) {
  launch(System::ios);
  request(AdsType::life);
  choose("NO, THANKS YOU");
  // The default is true, so false can only come from the stored answer.
  EXPECT_FALSE(core::settings_load_value("is_gdpr_allowed", true));

  launch(System::ios);
  request(AdsType::life);
  watch_to_end();
  EXPECT_EQ(asked, Asked{"life"});
}

}  // namespace
}  // namespace services
