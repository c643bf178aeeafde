/*
 * Runs purchases against simulated stores, from the request to the coins in the wallet. Most tests
 * run once for Android and once for iOS, whose purchase states and event ids differ; the fixture
 * launches the game before the test body starts. The rule behind them is that a paid token is
 * granted once and then leaves the store's queue, while anything that cannot be granted stays
 * there. The last tests cover reconnecting on Android, a failed transaction on iOS and the
 * desktop's test purchase.
 */
#include "services/purchases.h"

#include "core/wallet.h"
#include "runtime/json.h"
#include "serviced_game.h"
#include "services/products.h"
#include "shell/modal.h"

namespace services {
namespace {

using platform::PurchaseState;
using platform::StoreEvent;
using platform::StoreEventId;
using platform::System;
using Behaviour = platform::SimulatedStore::Behaviour;

constexpr const char* kFifty = "50coins.quendrel";

// Gains are measured from the starting coins, so the tests do not depend on how many those are.
int coins_gained() { return core::wallet().player_coins - core::kStartingCoins; }

class PhoneStore : public ServicedGame, public testing::WithParamInterface<System> {
 protected:
  PhoneStore() { launch(GetParam()); }

  static bool is_ios() { return GetParam() == System::ios; }
  static PurchaseState paid() { return is_ios() ? PurchaseState::ios_purchased : PurchaseState::android_purchased; }

  void buy(const char* product_id, Behaviour behaviour = Behaviour::sell) {
    phone().store.set_behaviour(behaviour);
    in_app_start_purchase(product_id);
    settle();
  }
  static runtime::Json purchase(const char* product_id, const char* token, PurchaseState state = paid()) {
    return {{"productId", product_id}, {"orderId", "order"}, {"purchaseToken", token}, {"purchaseState", state}};
  }
  // The store has the purchases, and tells the game of them this many times.
  void report(const std::vector<runtime::Json>& purchases, int times = 1) {
    const std::string text = runtime::json_text({{"success", true}, {"purchases", purchases}});
    // The store's own file gets the same purchases as the event, so a granted one can be taken off
    // the queue and the rest can be counted there.
    write_save("device/store.json", text);
    for (int i = 0; i < times; ++i) {
      send(StoreEvent{is_ios() ? StoreEventId::payment_queue_update : StoreEventId::new_purchase, text});
    }
    settle();
  }
};

INSTANTIATE_TEST_SUITE_P(Systems, PhoneStore, testing::Values(System::android, System::ios));

TEST_P(PhoneStore, ACoinPackIsGrantedOnceAndItsTokenStaysOutOfTheLog) {
  buy(kFifty);
  EXPECT_TRUE(game->has_text("You've bought 50 Coins!"));
  // The coins are first held apart from the player's balance. After the relaunch they are part of
  // player_coins, and they count once.
  EXPECT_EQ(core::wallet().player_coins_deffered, 50);
  choose("OK");
  EXPECT_EQ(asked, Asked{"end payment"});
  EXPECT_TRUE(game->has_output("4.99::50coins.quendrel::USD"));
  // The log may name the price and the product, but not the token.
  EXPECT_FALSE(game->has_output("token-1"));

  launch(GetParam());
  EXPECT_EQ(coins_gained(), 50);
  EXPECT_TRUE(in_app_is_paying_player());
  EXPECT_EQ(phone().store.queued_purchases(), "");
}

TEST_P(PhoneStore, AnOfferIsHandedToTheEconomy) {
  buy("special_offer_2.quendrel");
  EXPECT_EQ(asked, Asked{"special_offer_2.quendrel"});
  EXPECT_TRUE(in_app_is_paying_player());
  // An offer opens no message here, unlike a coin pack; its product id is passed on instead.
  EXPECT_FALSE(shell::is_pop_up_showed());
}

TEST_P(PhoneStore, AFailedOrCancelledPurchaseGrantsNothing) {
  for (const Behaviour behaviour : {Behaviour::fail, Behaviour::cancel}) {
    buy(kFifty, behaviour);
    EXPECT_TRUE(game->has_text("Purchase not completed"));
    choose("OK");
    // One message per purchase: after OK no second one may follow.
    EXPECT_FALSE(shell::is_pop_up_showed());
  }
  EXPECT_EQ(coins_gained(), 0);
  EXPECT_FALSE(in_app_is_paying_player());
  EXPECT_EQ(phone().store.queued_purchases(), "");
  EXPECT_FALSE(game->has_output("token-1"));
}

TEST_P(PhoneStore, APendingPurchaseIsGrantedOnlyOnceItIsPaid) {
  buy(kFifty, Behaviour::leave_pending);
  EXPECT_FALSE(shell::is_pop_up_showed());
  // The unpaid purchase has to survive a new start, since the payment may arrive in a later run.
  launch(GetParam());
  EXPECT_EQ(coins_gained(), 0);

  phone().store.settle_pending();
  settle();
  EXPECT_EQ(coins_gained(), 50);
}

TEST_P(PhoneStore, EachTokenOfAKnownProductPaysOnceHoweverOftenItIsReported) {
  report({purchase(kFifty, "a"), purchase("pony.quendrel", "b"), purchase("10coins.quendrel", "c"),
          purchase(kFifty, "d", PurchaseState{7})},
         3);
  // 50 for token a and 10 for token c, not three times as much. Token b has an unknown product and
  // token d a state that is not the paid one, so these two stay in the queue.
  EXPECT_EQ(coins_gained(), 60);
  EXPECT_EQ(runtime::Json::parse(phone().store.queued_purchases())["purchases"].size(), 2U);
}

TEST_P(PhoneStore, APurchaseLeftFromAnEarlierRunWaitsForTheEndOfTheIntro) {
  write_save("device/store.json", runtime::json_text({{"purchases", {purchase(kFifty, "a")}}}));
  launch_to_intro(GetParam());
  settle();
  // The purchase must stay queued while it has not been granted; if it were finished during the
  // intro, a game closed at that point would lose it.
  EXPECT_NE(phone().store.queued_purchases(), "");
  EXPECT_FALSE(shell::is_pop_up_showed());

  finish_intro();
  EXPECT_EQ(coins_gained(), 50);
  EXPECT_EQ(phone().store.queued_purchases(), "");
}

TEST_P(PhoneStore, DamagedAnswersGrantNothing) {
  for (const char* text : {"", "{", "[1]", R"({"success":true,"purchases":[3,{"purchaseState":"x"}]})",
                           R"({"purchaseToken":"nobody's"})"}) {
    // Every text is sent under every id, 35 events in all, because each kind of event reads its
    // text in its own way and must cope with wrong types and absent fields.
    for (const int id : {12001, 12003, 12007, 12010, 23000, 23004, 5}) send(StoreEvent{StoreEventId{id}, text});
  }
  EXPECT_EQ(coins_gained(), 0);
  EXPECT_FALSE(in_app_is_paying_player());
}

TEST_P(PhoneStore, PricesAreInDollarsUntilTheStoreNamesItsOwn) {
  options.device.language = "ru";
  launch_to_intro(GetParam());
  // The store has not answered yet, so the built-in dollar price is shown even to a Russian
  // player.
  EXPECT_EQ(in_app_get_region_price(kFifty), "$4.99");
  settle();
  EXPECT_EQ(in_app_get_region_price(kFifty), "374 ₽");
  // This is the game's own name for the product, not the store's id, and prices are found by id.
  // in_app_get_id turns such a name into an id.
  EXPECT_EQ(in_app_get_region_price("in_app_50_coins"), "?");
}

using Purchases = ServicedGame;

TEST_F(Purchases, AndroidKeepsConnectingAndSellsNothingMeanwhile) {
  launch_to_intro(System::android);
  phone().store.set_behaviour(Behaviour::down);
  finish_intro();
  // The store works again from here on, but the game learns of it only at its next attempt to
  // connect.
  phone().store.set_behaviour(Behaviour::sell);
  game->wait(220);
  // A purchase asked for in the meantime is dropped without a message, not kept for later.
  in_app_start_purchase(kFifty);
  EXPECT_TRUE(take_sent("purchase").empty());
  EXPECT_FALSE(shell::is_pop_up_showed());
  game->wait(20);
  EXPECT_TRUE(in_app_service_is_ready());
}

TEST_F(Purchases, AFailedTransactionFoundAtTheStartIsShownButNotFinished) {
  write_save("device/store.json", R"({"purchases":[{"purchaseState":23002,"purchaseToken":"a"}]})");
  launch(System::ios);
  EXPECT_TRUE(game->wait_text("Purchase not completed", kSettleFrames));
  // Showing the failure does not take the transaction off the store's queue.
  EXPECT_NE(phone().store.queued_purchases(), "");
}

TEST_F(Purchases, TheDesktopsTestPurchaseFailsWhileSpaceIsHeld) {
  launch(System::desktop);
  game->hold(runtime::Key::space);
  in_app_start_purchase(kFifty);
  // The key is released right after the request, so the outcome is fixed when the purchase starts
  // and not when its message appears.
  game->let_go(runtime::Key::space);
  EXPECT_TRUE(game->wait_text("Testing purchase not completed", 300));
  choose("OK");
  EXPECT_EQ(coins_gained(), 0);

  in_app_start_purchase(*in_app_get_id("in_app_2500_coins"));
  // The test purchase takes 200 frames: at 199 its notice is still up and nothing is granted, and
  // the next frame pays.
  game->wait(199);
  EXPECT_TRUE(game->has_text("Debug Purchase"));
  EXPECT_EQ(coins_gained(), 0);
  game->wait();
  EXPECT_EQ(coins_gained(), 2500);
  // A test purchase must not be logged as a sale.
  EXPECT_FALSE(game->has_output("USD"));
}

}  // namespace
}  // namespace services
