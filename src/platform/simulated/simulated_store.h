#pragma once

#include <utility>
#include <vector>

#include "platform/simulated/phone.h"
#include "platform/store.h"

namespace platform {

// A store that takes no money, and answers as that of the device's system does.
class SimulatedStore : public Store {
 public:
  // What becomes of the purchases from now on. A store that is down neither connects nor takes a request.
  enum class Behaviour { sell, fail, cancel, leave_pending, down };

  explicit SimulatedStore(const Phone& phone) : phone_(phone) {}

  void set_behaviour(Behaviour behaviour) { behaviour_ = behaviour; }
  // The payments of the pending purchases go through.
  void settle_pending();
  // Runs between frames.
  void poll();

  void add_product(std::string_view product_id, double usd_price) override;
  void query_products() override;
  bool purchase(std::string_view product_id) override;

  bool connect() override;
  bool is_connected() const override { return has_connected_ && is_available(); }
  void query_owned_purchases() override;
  void consume(std::string_view token) override;

  bool is_available() const override { return behaviour_ != Behaviour::down; }
  std::string queued_purchases() const override;
  void finish(std::string_view token) override;

 private:
  struct Checkout {
    std::string product_id;
    Behaviour behaviour;
    int frames_left;
  };

  bool is_ios() const { return phone_.device.system == System::ios; }
  PurchaseState purchased_state() const;
  PurchaseState pending_state() const;
  void check_out(const Checkout& checkout);
  void enter_purchase(const std::string& product_id, PurchaseState state);
  bool remove_purchase(std::string_view token);
  void announce(const runtime::Json& purchases);
  void post(StoreEventId id, const runtime::Json& response);

  Phone phone_;
  Behaviour behaviour_ = Behaviour::sell;
  bool has_connected_ = false;
  std::vector<std::pair<std::string, double>> usd_prices_;
  std::vector<Checkout> checkouts_;
};

}  // namespace platform
