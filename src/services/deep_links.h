#pragma once

#include <string>
#include <vector>

#include "platform/launch_events.h"
#include "runtime/alarm.h"
#include "runtime/events.h"

namespace services {

// Follows the "quendrel://" links with which the game is opened: to a promo shop, or to the dial pad.
class o_deeplink_controller : public runtime::Object, public runtime::Listener<platform::DeepLinkOpened> {
 public:
  static constexpr int kDepth = -100;

  void on_event(const platform::DeepLinkOpened& link) override;

 private:
  void on_step() override;
  void open_promo_shop(int shop);
  static void start_promo_deadline();

  // Until the game is ready for them.
  std::vector<std::string> held_links_;
  // Gives the clock of a game that has only just started the time to become trusted.
  runtime::Alarm promo_alarm_{*this, start_promo_deadline};
};

}  // namespace services
