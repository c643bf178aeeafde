#pragma once

#include <set>
#include <string_view>

#include "platform/http.h"
#include "runtime/events.h"

// Coupons are dialled like phone numbers.
namespace services {

// Asks the server to use the coupon up. If it does, the coins are granted and the outgoing call is hung up;
// any other answer leaves no trace.
void coupon_consume(std::string_view dialled_text);

class o_coupon_system_controller : public runtime::Object, public runtime::Listener<platform::HttpAnswer> {
 public:
  static constexpr int kDepth = 0;

  void consume(std::string_view dialled_text);
  void on_event(const platform::HttpAnswer& answer) override;

 private:
  std::set<platform::RequestId> coupons_pending_;
};

}  // namespace services
