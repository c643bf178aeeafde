/*
 * Plays the part of an app store, with the ledger file as its lasting record. A purchase request
 * becomes a checkout that poll() counts down; its outcome is then posted as a JSON event, after
 * being entered in the ledger where there is a purchase to keep. Event ids, states and the
 * handling of failures follow the device's system. Purchases stay in the ledger until consume() or
 * finish() removes them by token.
 */
#include "platform/simulated/simulated_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "runtime/json.h"
#include "runtime/maths.h"

namespace platform {
namespace {

using namespace runtime;

// "purchases" are those not yet consumed or finished; "orders" counts all that were ever made.
constexpr std::string_view kLedgerFile = "device/store.json";
// Counted in calls of poll(), so an outcome arrives one second's worth of frames after the
// request.
constexpr int kCheckoutFrames = kFramesPerSecond;
constexpr double kRoublesPerDollar = 75;

// A price of 1.99 gives "149,00 ₽" in Russian (149.25 rounded to whole roubles), "1,99 €" in
// German, French, Spanish or Italian, and "$1.99" in other languages.
std::string local_price(double usd_price, const std::string& language) {
  if (language == "ru") return fmt::format("{},00 ₽", std::lround(usd_price * kRoublesPerDollar));
  std::string amount = fmt::format("{:.2f}", usd_price);
  const bool pays_in_euros = language == "de" || language == "fr" || language == "es" || language == "it";
  if (!pays_in_euros) return "$" + amount;
  std::ranges::replace(amount, '.', ',');
  return amount + " €";
}

// Always returns a number under "orders" and an array under "purchases", even when the file has
// neither, so callers can index and append without checking.
Json load_ledger(const Phone& phone) {
  const Json stored = phone.load(kLedgerFile);
  const Json& purchases = json_member(stored, "purchases");
  return {{"orders", json_int(json_member(stored, "orders")).value_or(0)},
          {"purchases", purchases.is_array() ? purchases : Json::array()}};
}

}  // namespace

void SimulatedStore::add_product(std::string_view product_id, double usd_price) {
  // Adding a known product again replaces its price and moves it to the end of the list.
  std::erase_if(usd_prices_, [&](const auto& known) { return known.first == product_id; });
  usd_prices_.emplace_back(product_id, usd_price);
}

void SimulatedStore::query_products() {
  Json products = Json::array();
  for (const auto& [id, usd_price] : usd_prices_) {
    products.push_back({{"productId", id}, {"price", local_price(usd_price, phone_.device.language)}});
  }
  // Android gets an answer even when not connected, marked as unsuccessful. On iOS a store that is
  // down posts nothing.
  if (!is_ios()) {
    post(StoreEventId::product_details, {{"success", is_connected()}, {"skuDetails", products}});
  } else if (is_available()) {
    post(StoreEventId::product_update, {{"valid", products}});
  }
}

bool SimulatedStore::purchase(std::string_view product_id) {
  phone_.record("purchase", {{"product", product_id}});
  const bool is_known = std::ranges::any_of(usd_prices_, [&](const auto& known) { return known.first == product_id; });
  if (!is_known || !is_available()) return false;
  // The behaviour is fixed at the time of the request, so a later set_behaviour() does not alter a
  // checkout under way.
  checkouts_.push_back({std::string(product_id), behaviour_, kCheckoutFrames});
  return true;
}

void SimulatedStore::poll() {
  for (Checkout& checkout : checkouts_) {
    if (--checkout.frames_left == 0) check_out(checkout);
  }
  // Done after the loop, since erasing inside it would invalidate the iteration. It also keeps a
  // finished checkout from being counted down again.
  std::erase_if(checkouts_, [](const Checkout& checkout) { return checkout.frames_left == 0; });
}

void SimulatedStore::check_out(const Checkout& checkout) {
  // The connection matters at the end of the checkout, not at the request: a phone that is offline
  // now fails the purchase, even one set to be cancelled.
  const Behaviour behaviour = phone_.is_online() ? checkout.behaviour : Behaviour::fail;
  if (behaviour == Behaviour::sell) {
    enter_purchase(checkout.product_id, purchased_state());
  } else if (behaviour == Behaviour::leave_pending) {
    enter_purchase(checkout.product_id, pending_state());
  } else if (is_ios()) {
    // On iOS a failed or cancelled purchase is a ledger entry too, which stays until finish(). On
    // Android it is just an event and leaves no trace in the ledger.
    enter_purchase(checkout.product_id, PurchaseState::ios_failed);
  } else {
    post(StoreEventId::new_purchase, {{"success", false}, {"cancelled", behaviour == Behaviour::cancel}});
  }
}

void SimulatedStore::enter_purchase(const std::string& product_id, PurchaseState state) {
  Json ledger = load_ledger(phone_);
  // Numbered from the count of orders ever made, not from the purchases still held, so that
  // removing one never frees its token for reuse. After four orders the next is "order-5" with
  // "token-5", whatever is left in the ledger.
  const long number = ledger["orders"].get<long>() + 1;
  const Json purchase = {{"productId", product_id},
                         {"orderId", fmt::format("order-{}", number)},
                         {"purchaseToken", fmt::format("token-{}", number)},
                         {"purchaseState", state}};
  ledger["orders"] = number;
  ledger["purchases"].push_back(purchase);
  phone_.keep(kLedgerFile, ledger);
  announce(Json::array({purchase}));
}

void SimulatedStore::settle_pending() {
  Json ledger = load_ledger(phone_);
  Json settled = Json::array();
  // The loop changes the ledger's entries in place, while "settled" collects copies of just the
  // changed ones for the event.
  for (Json& purchase : ledger["purchases"]) {
    if (json_member(purchase, "purchaseState") != Json(pending_state())) continue;
    purchase["purchaseState"] = purchased_state();
    settled.push_back(purchase);
  }
  // Announced only once the ledger is written, so that a later query agrees with the event.
  if (!settled.empty() && phone_.keep(kLedgerFile, ledger)) announce(settled);
}

bool SimulatedStore::connect() {
  // The flag outlasts a spell of Behaviour::down: is_connected() turns false meanwhile, and true
  // again afterwards without another connect().
  has_connected_ = is_available();
  if (has_connected_) phone_.events.post(StoreEvent{StoreEventId::connected, ""});
  return has_connected_;
}

void SimulatedStore::query_owned_purchases() {
  post(StoreEventId::owned_purchases, {{"success", true}, {"purchases", load_ledger(phone_)["purchases"]}});
}

void SimulatedStore::consume(std::string_view token) {
  phone_.record("consume", {{"token", token}});
  // When no purchase was removed, the answer is an empty object without a "purchaseToken".
  post(StoreEventId::consumed, remove_purchase(token) ? Json{{"purchaseToken", token}} : Json::object());
}

std::string SimulatedStore::queued_purchases() const {
  const Json purchases = load_ledger(phone_)["purchases"];
  return purchases.empty() ? "" : json_text({{"purchases", purchases}});
}

void SimulatedStore::finish(std::string_view token) {
  phone_.record("finish", {{"token", token}});
  remove_purchase(token);
}

bool SimulatedStore::remove_purchase(std::string_view token) {
  Json ledger = load_ledger(phone_);
  // erase_if needs the underlying array rather than the Json around it. get_ref throws on any
  // other type, which load_ledger() rules out.
  const auto removed = std::erase_if(ledger["purchases"].get_ref<Json::array_t&>(), [&](const Json& purchase) {
    return json_string(json_member(purchase, "purchaseToken")) == token;
  });
  return removed > 0 && phone_.keep(kLedgerFile, ledger);
}

PurchaseState SimulatedStore::purchased_state() const {
  return is_ios() ? PurchaseState::ios_purchased : PurchaseState::android_purchased;
}

PurchaseState SimulatedStore::pending_state() const {
  return is_ios() ? PurchaseState::ios_pending : PurchaseState::android_pending;
}

void SimulatedStore::announce(const Json& purchases) {
  post(is_ios() ? StoreEventId::payment_queue_update : StoreEventId::new_purchase,
       {{"success", true}, {"purchases", purchases}});
}

void SimulatedStore::post(StoreEventId id, const Json& response) {
  phone_.events.post(StoreEvent{id, json_text(response)});
}

}  // namespace platform
