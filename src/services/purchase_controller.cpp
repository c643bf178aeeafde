/*
 * Carries store events from arrival to payout in two stages. on_event deals at once with what only
 * concerns the connection and prices, then holds the event; on_step settles held events when the
 * game is ready. On Android a paid purchase is sent for consumption and granted when the
 * confirmation brings its token back. On iOS transactions are granted and finished in one go. Both
 * ways end in grant_once, which goes by the token.
 */
#include "services/purchase_controller.h"

#include <algorithm>

#include "core/debug.h"
#include "platform/device.h"
#include "services/game_ready.h"
#include "services/purchase_results.h"
#include "services/purchase_state.h"

namespace services {
namespace {

using platform::PurchaseState;
using platform::store;
using platform::StoreEventId;

constexpr std::string_view kTag = "IN APP";
constexpr double kReconnectSeconds = 4;

// Empty for an event that goes into the log without one.
std::string_view log_name(StoreEventId id) {
  switch (id) {
    case StoreEventId::connected: return "android_store_connect";
    case StoreEventId::product_details: return "android_product_data_response";
    case StoreEventId::new_purchase: return "android_iap_receipt";
    case StoreEventId::consumed: return "android_product_consume_response";
    case StoreEventId::purchase_status: return "android_purchase_status";
    case StoreEventId::acknowledged: return "android_acknowledge_purchase_response";
    case StoreEventId::product_update: return "ios_product_update";
    case StoreEventId::payment_queue_update: return "ios_payment_queue_update";
    default: return "";
  }
}

bool is_ios() { return platform::device().system == platform::System::ios; }

// Ids other than the two iOS ones count as Android's, so on an iPhone a connected event is
// dropped, as is product_update on Android. A desktop takes none.
bool is_of_this_system(StoreEventId id) {
  const bool is_of_ios = id == StoreEventId::product_update || id == StoreEventId::payment_queue_update;
  return platform::device().is_phone() && is_of_ios == is_ios();
}

void in_app_products_activate() {
  for (const InAppProduct& product : in_app_products()) store().add_product(product.id, product.usd_price);
  // The query names no products, so all of them must have been added before it.
  store().query_products();
}

void take_prices(const StoreAnswer& answer) {
  for (const StorePrice& entry : answer.prices) in_app_set_region_price(entry.product_id, entry.price);
}

void take_product_details(const StoreAnswer& answer) {
  if (!answer.is_success) return;
  take_prices(answer);
  // On Android this is what marks the store as connected: a link without product details is not
  // enough to start a purchase. Owned purchases are asked for next, which brings back those paid
  // for but not yet consumed.
  purchases().in_app_is_connected = true;
  store().query_owned_purchases();
}

// Anything else stays with the store: a pending payment may yet go through, and an unknown product may be known
// to a later version of the game.
bool is_grantable(const StorePurchase& purchase) {
  const PurchaseState paid = is_ios() ? PurchaseState::ios_purchased : PurchaseState::android_purchased;
  // The token is what consumes, finishes and recognises a purchase, so nothing can be done with
  // one that lacks it.
  if (purchase.state != paid || purchase.token.empty()) return false;
  if (in_app_find(purchase.product_id)) return true;
  core::log(kTag, "Нет такого продукта!", purchase.product_id);
  return false;
}

}  // namespace

// iOS can tell at once whether the store is available and registers the products straight away.
// Android has to connect first and registers them when the connected event arrives.
void o_in_app_purchase_controller::on_create() {
  in_app_load_state();
  if (is_ios()) {
    purchases().in_app_is_connected = store().is_available();
    in_app_products_activate();
  } else if (platform::device().is_phone()) {
    connect_alarm_.arm(1);
  }
}

// Each failed attempt arms the alarm again, so the tries go on every 4 seconds until one succeeds.
void o_in_app_purchase_controller::connect() {
  if (store().connect()) return;
  core::log(kTag, "Billing API Connection was FAILED!");
  connect_alarm_.arm_seconds(kReconnectSeconds);
}

void o_in_app_purchase_controller::on_event(const platform::StoreEvent& event) {
  core::log(static_cast<int>(event.id), mask_store_answer(event.response_json));
  if (!is_of_this_system(event.id)) return;
  if (const std::string_view name = log_name(event.id); !name.empty()) core::log(kTag, name);

  if (event.id == StoreEventId::connected) in_app_products_activate();
  if (event.id == StoreEventId::product_details) take_product_details(read_store_answer(event.response_json));
  if (event.id == StoreEventId::product_update) take_prices(read_store_answer(event.response_json));
  // Also holds events already used above, since product_update brings prices now and leads to
  // transactions in settle. Ids without a case there are simply dropped.
  held_events_.push_back(event);
}

void o_in_app_purchase_controller::on_step() {
  if (held_events_.empty() || !is_game_ready()) return;
  for (const platform::StoreEvent& event : std::exchange(held_events_, {})) settle(event);
}

void o_in_app_purchase_controller::settle(const platform::StoreEvent& event) {
  const StoreAnswer answer = read_store_answer(event.response_json);
  switch (event.id) {
    case StoreEventId::owned_purchases:
      // A failed answer is passed over without a pop-up, as this query comes from the game and not
      // from a player's purchase.
      if (answer.is_success && answer.purchases) consume_paid(*answer.purchases);
      return;
    case StoreEventId::new_purchase: return take_new_purchases(answer);
    case StoreEventId::consumed: return take_consumption(answer);
    case StoreEventId::product_update:
      // The event itself serves only for prices; the transactions are read from the store's queue.
      return take_transactions(read_store_answer(store().queued_purchases()), Failures::leave);
    case StoreEventId::payment_queue_update: return take_transactions(answer, Failures::finish);
    default: return;
  }
}

void o_in_app_purchase_controller::take_new_purchases(const StoreAnswer& answer) {
  if (!answer.is_success || !answer.purchases) return in_app_show_not_complete();
  // With nothing sent for consumption no confirmation will follow, so the spinner has to be closed
  // here. Otherwise it stays until take_consumption ends the purchase.
  if (!consume_paid(*answer.purchases)) in_app_close_loading_pop_up();
}

// Tokens already granted or under way are skipped, as the same purchase can be reported both as
// new and as owned. With one under way, a report of that one alone leaves the count at 1 and
// returns false; a further paid one makes it 2 and returns true.
bool o_in_app_purchase_controller::consume_paid(const std::vector<StorePurchase>& reported) {
  const std::size_t under_way = in_app_current_.size();
  for (const StorePurchase& purchase : reported) {
    const bool is_known = granted_tokens_.contains(purchase.token) ||
                          std::ranges::count(in_app_current_, purchase.token, &StorePurchase::token) > 0;
    if (is_known || !is_grantable(purchase)) continue;
    // Kept because take_consumption has only the token to go by and finds the product and order
    // here.
    in_app_current_.push_back(purchase);
    store().consume(purchase.token);
  }
  return in_app_current_.size() > under_way;
}

void o_in_app_purchase_controller::take_consumption(const StoreAnswer& answer) {
  if (!answer.token) {
    // The store does not say which one failed; it still has the purchase, and reports it at the next start.
    return in_app_show_not_complete();
  }
  const auto found = std::ranges::find(in_app_current_, *answer.token, &StorePurchase::token);
  if (found == in_app_current_.end()) return;
  // The grant comes before the erase, which would invalidate the reference passed to it.
  grant_once(*found);
  in_app_current_.erase(found);
}

void o_in_app_purchase_controller::take_transactions(const StoreAnswer& answer, Failures failures) {
  if (!answer.purchases) return;
  for (StorePurchase purchase : *answer.purchases) {
    if (purchase.state == PurchaseState::ios_failed) {
      core::log(kTag, "Failed transaction!", kMaskedSecret);
      in_app_show_not_complete();
      // The failure pop-up has already closed the spinner, so skipping the call at the end of the
      // loop loses nothing.
      if (failures == Failures::leave) continue;
      store().finish(purchase.token);
      core::log(kTag, "final failed transaction");
    } else if (is_grantable(purchase)) {
      // On iOS the token is all that names an order.
      purchase.order_id = purchase.token;
      grant_once(purchase);
      // Finishing follows the grant, so an interruption in between leaves the transaction with the
      // store. A repeated one is finished as well, though grant_once no longer pays for it.
      store().finish(purchase.token);
    }
    in_app_close_loading_pop_up();
  }
}

// insert reports true only for a new token, so a second report pays nothing. The product lookup
// cannot be null: both callers pass only purchases that is_grantable has accepted.
void o_in_app_purchase_controller::grant_once(const StorePurchase& purchase) {
  if (granted_tokens_.insert(purchase.token).second) {
    in_app_user_reward(*in_app_find(purchase.product_id), purchase.order_id);
  }
}

}  // namespace services
