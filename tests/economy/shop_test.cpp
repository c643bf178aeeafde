/*
 * Buys from the shop sheets and special offers and checks the wallet after each deal. Most tests
 * set the coins or lives they need, open a sheet, tap a row by its text and answer the question
 * that follows. Others check when a sheet may open or close, and that hasty taps do not buy twice.
 * The offer tests at the end work with skipped time, as an offer can run out.
 */
#include "core/offers.h"
#include "core/timers.h"
#include "economy/shop/shop_sheet.h"
#include "economy/special_offers.h"
#include "economy_game.h"
#include "runtime/maths.h"
#include "services/products.h"
#include "services/purchases.h"
#include "shell/pop_up.h"

namespace economy {
namespace {

using namespace runtime;
using core::BoosterType;
using platform::System;

class Shop : public EconomyGame {
 protected:
  // The sheet slides in, and taps on its rows count once it stands, so the helper waits for that.
  void open(ShopType type) {
    shop_create(type);
    settle();
  }
  static bool is_open() { return exists<o_menu_shop>(); }
};

TEST_F(Shop, EveryCoinPackIsAStoreProductThatPaysWhatItsRowSays) {
  launch();
  for (const ShopType type : {ShopType::coins, ShopType::double_coins, ShopType::triple_coins}) {
    for (const shop_item& item : shop_catalogue(type).list_of_products) {
      // std::get throws if a row of these three sheets is anything but a coin pack, which also
      // fails the test.
      const services::InAppProduct* product = services::in_app_find(std::get<CoinPack>(item.product).product_id);
      ASSERT_TRUE(product);
      // The quantity is a text. stoi reads its leading number, so what the player sees must match
      // what the store product pays.
      EXPECT_EQ(product->coins, std::stoi(item.quantity));
    }
  }
}

TEST_F(Shop, BoostersCostTheirPriceToTheCoin) {
  struct Case {
    BoosterType booster;
    std::string row;
    int price;
    int count;
  };
  launch();
  for (const Case& deal : {Case{BoosterType::shuffle, "1 Shuffle", 2, 1},
                           {BoosterType::shuffle, "30 Shuffle", 50, 30},
                           {BoosterType::shot, "11 Shot", 50, 11},
                           {BoosterType::color_hit, "1 Color", 8, 1},
                           {BoosterType::color_hit, "7 Color", 50, 7}}) {
    // The cases share one wallet, so boosters from an earlier case are still there; only the
    // difference counts.
    const int before = wallet().boosters(deal.booster);
    // The player has exactly the price, so a deal that costs one coin more or less cannot end at
    // zero.
    set_coins(deal.price);
    open(booster_shop(deal.booster));
    choose(deal.row);
    choose("Yes");
    EXPECT_EQ(wallet().player_coins, 0) << deal.row;
    EXPECT_EQ(wallet().boosters(deal.booster) - before, deal.count) << deal.row;
  }
}

TEST_F(Shop, BoughtLivesPassTheMaximumAndEndlessOnesFillUpToIt) {
  launch();
  // 78 coins pay for both deals to the last coin. The answer No must cost nothing, or the second
  // deal could not be paid.
  set_coins(78);
  set_lives(3);
  open(ShopType::lives);
  choose("5 Lives");
  choose("No");
  choose("5 Lives");
  choose("Yes");
  // Bought lives are added past the maximum of five: 3 + 5 = 8. The endless deal below only fills
  // 2 up to 5.
  EXPECT_EQ(wallet().player_lives, 8);

  set_lives(2);
  open(ShopType::lives);
  choose("Infinite");
  choose("Yes");
  EXPECT_EQ(wallet().player_lives, 5);
  EXPECT_EQ(wallet().player_coins, 0);
  // Six hours are 21600 seconds, and the wait after the tap has used up about two of them.
  EXPECT_NEAR(core::timers().endless_live.seconds_left(), 21598, 1);
}

// Eight coins do not pay for the lives, so the tap leads to the coin packs. After the purchase
// there are 8 + 110 = 118 coins, none are held back, and the sheet with the lives is shown again.
TEST_F(Shop, APlayerWhoIsShortIsSentForCoinsAndThenBack) {
  launch();
  set_coins(8);
  open(ShopType::lives);
  choose("5 Lives");
  choose("110");
  choose("OK");
  EXPECT_EQ(wallet().player_coins, 118);
  EXPECT_EQ(wallet().player_coins_deffered, 0);
  EXPECT_TRUE(game->has_text("5 Lives"));
}

TEST_F(Shop, ADoubleTapAsksOnceAndYesLooksAtTheBalanceAgain) {
  launch();
  open(ShopType::shuffle);
  game->tap_text("1 Shuffle");
  // The second tap hits the price in the same row while the first question is already up.
  game->tap(game->find_text("₵2")->box.centre());
  EXPECT_EQ(count<shell::o_ui_pop_up_window>(), 1);

  // The coins drop below the price of 2 while the question is open. Yes must check again, or the
  // balance would fall below zero.
  set_coins(1);
  choose("Yes");
  EXPECT_EQ(wallet().boosters(BoosterType::shuffle), 0);
  EXPECT_EQ(wallet().player_coins, 1);
  EXPECT_TRUE(game->has_text("MOST POPULAR"));
}

TEST_F(Shop, ADoubleTapOnACoinPackBuysItOnce) {
  launch(System::android);
  open(ShopType::coins);
  // Nothing waits between the two taps, so the second arrives while the first purchase is under
  // way.
  game->tap_text("600");
  game->tap_text("600");
  choose("OK");
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 600);
  EXPECT_FALSE(shell::is_pop_up_showed());
}

TEST_F(Shop, TheSheetClosesByAPressAboveItOnceItStandsAndByTheBackKey) {
  launch();
  shop_create(ShopType::lives);
  // The sheet is still sliding in, so this press above it must not close it.
  game->tap({320, 200});
  settle();
  ASSERT_TRUE(is_open());

  // The press starts on a row but ends above the sheet. It buys nothing, and as it began on the
  // sheet, it should not count as a press outside.
  game->press(game->find_text("5 Lives")->box.centre());
  game->move({320, 200});
  game->release();
  EXPECT_FALSE(exists<shell::o_ui_pop_up_window>()) << "the finger had left the rows";
  game->tap({320, 200});
  settle();
  EXPECT_FALSE(is_open());

  open(ShopType::lives);
  game->key(Key::backspace);
  settle();
  EXPECT_FALSE(shell::is_pop_up_showed());
}

TEST_F(Shop, NoSheetOpensUnderAPopUpOrOffline) {
  launch();
  shell::ui_show_pop_up({.header = "Busy", .choices = shell::ok_choice()});
  open(ShopType::lives);
  EXPECT_FALSE(is_open());
  choose("OK");

  game->set_network(false);
  // Seventy seconds are long enough for the lost connection to be noticed.
  game->wait(70 * kFramesPerSecond);
  open(ShopType::lives);
  EXPECT_FALSE(is_open());
}

// The video's life goes past the maximum, from 5 to 6. The row then counts down from two hours,
// and a tap on it does nothing but leave the sheet open.
TEST_F(Shop, AVideoBringsALifeAndThenTheRowCountsDown) {
  launch(System::android);
  open(ShopType::lives);
  choose("Watch a video");
  ASSERT_TRUE(game->wait_until([] { return wallet().player_lives == 6; }));
  settle();
  open(ShopType::lives);
  choose("Available in 01:59:");
  EXPECT_TRUE(is_open());

  core::timers().live_ads_cooldown.reset();
  // A paying player gets the life without a video, but the cooldown starts again all the same.
  services::in_app_set_paying_player(true);
  choose("for free");
  EXPECT_EQ(wallet().player_lives, 7);
  EXPECT_TRUE(core::timers().live_ads_cooldown.exists());
}

using Offers = EconomyGame;

TEST_F(Offers, ANewerOfferReplacesTheOpenOneAndOnlyTheLastNeverExpires) {
  launch();
  // Returns the offer still open after the given time. The pop-up has to be closed first, and the
  // frames after the skip let the expiry be noticed.
  const auto unlock_and_skip = [&](int level, double seconds) {
    game_special_offer_unlock(level);
    choose("Cancel");
    game->skip(seconds);
    game->wait(400);
    return core::offers().special_offer_number;
  };
  // 80000 seconds are just short of a day and 90000 just over. The newer offer survives another
  // 80000, so it has a time of its own and does not inherit the old one.
  EXPECT_EQ(unlock_and_skip(15, 80000), 15);
  EXPECT_EQ(unlock_and_skip(26, 80000), 26);
  EXPECT_EQ(unlock_and_skip(26, 90000), std::nullopt);
  EXPECT_EQ(unlock_and_skip(44, 90000), 44);
}

TEST_F(Offers, TheLastOfferPaysItsWholeBundleAndEndsTheOffers) {
  launch(System::ios);
  set_lives(1);
  game_special_offer_unlock(44);
  choose("Buy");
  choose("OK");
  EXPECT_EQ(wallet().player_coins, core::kStartingCoins + 110);
  EXPECT_EQ(wallet().boosters(BoosterType::color_hit), 2);
  EXPECT_EQ(wallet().player_lives, 5);
  // Two hours are 7200 seconds, less the few that the pop-ups take. The lives are filled up from 1
  // to 5 as well.
  EXPECT_NEAR(core::timers().endless_live.seconds_left(), 7195, 4);

  // Once the last offer has been bought, an earlier one can no longer be opened.
  game_special_offer_unlock(15);
  EXPECT_EQ(core::offers().special_offer_number, std::nullopt);
  EXPECT_FALSE(shell::is_pop_up_showed());
}

}  // namespace
}  // namespace economy
