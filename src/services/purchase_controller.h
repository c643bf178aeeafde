#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/store.h"
#include "runtime/alarm.h"
#include "runtime/events.h"
#include "services/store_answers.h"

namespace services {

// The one object that listens to the store. It registers the products and turns paid purchases into grants:
// on Android once their consumption is confirmed, on iOS just before they are finished.
class o_in_app_purchase_controller : public runtime::Object, public runtime::Listener<platform::StoreEvent> {
 public:
  static constexpr int kDepth = 0;

  void on_event(const platform::StoreEvent& event) override;

 private:
  void on_create() override;
  void on_step() override;
  void connect();
  void settle(const platform::StoreEvent& event);

  void take_new_purchases(const StoreAnswer& answer);
  // False when there was nothing to consume.
  bool consume_paid(const std::vector<StorePurchase>& reported);
  void take_consumption(const StoreAnswer& answer);

  enum class Failures { finish, leave };
  void take_transactions(const StoreAnswer& answer, Failures failures);

  void grant_once(const StorePurchase& purchase);

  // The events that may pay or show something, until the game is ready for them.
  std::vector<platform::StoreEvent> held_events_;
  // Android purchases whose consumption has been asked for and not yet confirmed.
  std::vector<StorePurchase> in_app_current_;
  std::set<std::string> granted_tokens_;
  runtime::Alarm connect_alarm_{*this, [this] { connect(); }};
};

}  // namespace services
