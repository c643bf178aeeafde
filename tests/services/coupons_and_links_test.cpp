/*
 * Covers three ways in which outside data reaches the game: coupon codes dialled on the phone,
 * links that open the game, and the keys for analytics. Coupons are answered by a simulated server
 * from a data file, and payments are read from the list of requests in asked. Links are opened one
 * frame at a time, since several outcomes depend on when a link arrives: during the intro, during
 * a level or shortly after another link.
 */
#include "core/debug.h"
#include "core/game_phase.h"
#include "core/offers.h"
#include "core/timers.h"
#include "runtime/json.h"
#include "serviced_game.h"
#include "services/analytics.h"
#include "services/coupons.h"
#include "shell/menu.h"

namespace services {
namespace {

using platform::System;

using Coupons = ServicedGame;

TEST_F(Coupons, ACouponPaysOnceAndHangsUp) {
  write_data("coupons.json", R"({"111": 5, "*2#": "25"})");
  launch(System::desktop);
  // An unknown code, a code used before and an empty one add nothing to the list. The amount may
  // be a number or a text that holds one, such as "25".
  for (const char* dialled : {"111", "999", "*2#", "111", ""}) coupon_consume(dialled);
  settle();
  EXPECT_EQ(asked, (Asked{"coupon 5", "hang up", "coupon 25", "hang up"}));
}

TEST_F(Coupons, OnlyAPositiveWholeAmountThatFitsIsPaid) {
  const auto amounts = runtime::Json::parse(R"([0, -5, 2.5, "2.5", "many", "", true, null, [1], 1e30, 2147483647])");
  launch(System::desktop);
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    // The index serves as the code, so each amount gets a fresh coupon and none is refused for
    // having been used.
    write_data("coupons.json", runtime::json_text({{std::to_string(i), amounts[i]}}));
    coupon_consume(std::to_string(i));
    game->wait(5);
  }
  EXPECT_EQ(asked, Asked{});
  EXPECT_TRUE(game->has_output("coupon: the amount -5"));
}

TEST_F(Coupons, AFailedRequestAndSomeoneElsesAnswerPayNothing) {
  write_data("coupons.json", R"({"111": 5})");
  launch(System::desktop);
  game->set_server(false);
  coupon_consume("111");
  // The answer is well formed and grants 5, but its id belongs to no request of the game.
  send(platform::HttpAnswer{platform::RequestId{999}, true, 200, R"({"ok":true,"data":{"consumed":true,"amount":5}})"});
  settle();
  EXPECT_EQ(asked, Asked{});
}

class Links : public ServicedGame {
 protected:
  // A promo's number is its place in this list, counted from one: "double" is 1 and "triple" is 2.
  Links() { configure(R"({"promo_codes": ["double", "triple"]})"); }

  void open(const char* url) {
    game->open_link(url);
    game->wait();
  }
};

TEST_F(Links, TheLaterPromoLinkWinsAndItsDeadlineStartsFiveSecondsOn) {
  launch(System::android);
  open("quendrel://promo_double");
  game->wait(200);
  // The game's link sits inside a web address, and the parameter after it must not become part of
  // the code.
  open("https://example.com/?go=quendrel://promo_triple&from=mail");
  // With the frame inside open() this makes 300, or five seconds. The first link is 501 frames old
  // by now, so its own deadline would have started if the second had not put it off.
  game->wait(299);
  EXPECT_FALSE(core::timers().promo_shop.exists());
  game->wait();
  EXPECT_NEAR(core::timers().promo_shop.seconds_left(), 86399, 1);
  EXPECT_EQ(core::offers().promo_shop_enabled, 2);
  EXPECT_EQ(asked, (Asked{"promo 1", "promo 2"}));
  EXPECT_TRUE(game->has_output("Deeplink"));
  // The log tells that a link came but leaves out the code.
  EXPECT_FALSE(game->has_output("double") || game->has_output("triple"));
}

TEST_F(Links, AnEmptyPromoCodeMatchesNothing) {
  configure("{}");
  launch(System::android);
  open("quendrel://promo_double");
  EXPECT_FALSE(core::offers().promo_shop_enabled);
}

TEST_F(Links, ALinkWaitsForTheEndOfTheIntro) {
  launch_to_intro(System::ios);
  open("quendrel://promo_double");
  open("quendrel://phone");
  EXPECT_EQ(asked, Asked{});
  finish_intro();
  // Both links are kept and carried out in turn; the second does not push out the first.
  EXPECT_EQ(asked, Asked{"promo 1"});
  EXPECT_EQ(shell::active_menu(), shell::Menu::calls);
}

TEST_F(Links, ThePhoneLinkDoesNotLeaveALevel) {
  launch(System::ios);
  runtime::create<FakeLevel>(0);
  open("quendrel://phone");
  EXPECT_EQ(shell::active_menu(), shell::Menu::chats);
}

using Analytics = ServicedGame;

TEST_F(Analytics, KeysFollowTheSystemAndOnlyDebuggingShowsAnything) {
  configure(R"({"analytics_keys": {"ios": ["i", "1"], "android": ["a", "2"], "debug": ["d", "3"]}})");
  launch(System::desktop);
  EXPECT_EQ(analytics_init(false).application_key, "");
  launch(System::android);
  EXPECT_EQ(analytics_init(false).secret_key, "2");

  core::debug_set_debug_mode(false);
  analytics_next_level(6);
  EXPECT_FALSE(game->wait_text("Level up", kSettleFrames));
  core::debug_set_debug_mode(true);
  // The level differs from the one before, so a late message about level 6 cannot pass for this
  // one.
  analytics_next_level(7);
  EXPECT_TRUE(game->wait_text("Level up 7", kSettleFrames));

  EXPECT_EQ(analytics_init(true).application_key, "d");
  EXPECT_TRUE(game->wait_text("debug keys are used", 1));
}

}  // namespace
}  // namespace services
