#pragma once

#include <functional>
#include <string>

#include "story/full_id.h"

namespace services {

// What the services need of the floors above them. Unconnected, only coin packs are paid out.
struct Ports {
  // The economy.
  // The OK of every pop-up that ends a purchase.
  std::function<void()> shop_end_payment = [] {};
  // Grants the offer, with its own thanks, sound and analytics event. A test purchase has no order id.
  std::function<void(const std::string& product_id, const std::string& order_id)> game_special_offer_reward =
      [](const std::string&, const std::string&) {};
  // The coins of a coupon.
  std::function<void(int coins)> shop_buy_n_coins = [](int) {};
  // The coins of a video or of the gift push.
  std::function<void(int coins)> game_reward_n_coins = [](int) {};
  // The life of a video.
  std::function<void()> shop_live_reward = [] {};
  // The spin of a video; nothing when the reward tab has been left.
  std::function<void()> spin_reward_wheel = [] {};
  // Shop 1 or 2.
  std::function<void(int shop)> open_promo_shop = [](int) {};

  // The messenger.
  // The dialog of an opened push, without a banner. The chats tab is open by then.
  std::function<void(const std::string& tab_name, story::FullId message_id)> deliver_and_open_chat =
      [](const std::string&, story::FullId) {};
  std::function<void()> hang_up_outgoing_calls = [] {};
};

Ports& ports();

}  // namespace services
