#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class StoreEventId {
  // Android.
  new_purchase = 12001,
  purchase_status = 12002,
  product_details = 12003,
  connected = 12005,
  consumed = 12007,
  acknowledged = 12008,
  owned_purchases = 12010,
  // iOS.
  payment_queue_update = 23000,
  product_update = 23004,
};

// The "purchaseState" of a purchase in a store's answer.
enum class PurchaseState {
  android_purchased = 1,
  android_pending = 2,
  ios_purchased = 23001,
  ios_failed = 23002,
  ios_pending = 23003,
};

// The asynchronous event of the store.
struct StoreEvent {
  StoreEventId id{};
  // Empty when the event has nothing more to say.
  std::string response_json;
};

// The phone's shop for in-app purchases. A purchase stays with the store, across starts, until it is consumed
// (Android) or finished (iOS).
class Store {
 public:
  virtual ~Store() = default;

  virtual void add_product(std::string_view product_id, double usd_price) = 0;
  // The answer has the added products with their local prices.
  virtual void query_products() = 0;
  // False when the store does not even take the request.
  virtual bool purchase(std::string_view product_id) = 0;

  // Android. False when the attempt fails at once; success is told by an event.
  virtual bool connect() = 0;
  virtual bool is_connected() const = 0;
  virtual void query_owned_purchases() = 0;
  virtual void consume(std::string_view token) = 0;

  // iOS.
  virtual bool is_available() const = 0;
  // A JSON text with "purchases"; empty when there are none.
  virtual std::string queued_purchases() const = 0;
  virtual void finish(std::string_view token) = 0;
};

Store& store();

}  // namespace platform
