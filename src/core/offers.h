#pragma once

#include <optional>

// Which special offer and which promo shop are open. Higher floors open them; their timers close them.
namespace core {

// The one offer without a time limit.
inline constexpr int kLastSpecialOffer = 44;

struct Offers {
  // The level whose unlocking opened the offer: 15, 26 or 44.
  std::optional<int> special_offer_number;
  // 1 or 2.
  std::optional<int> promo_shop_enabled;
  // True while a promo link counts its own 300 frames, after which it starts the shop's timer itself.
  bool is_promo_link_counting = false;
};

Offers& offers();

// Loads both from the "special" file; the setters write through to it.
void offers_init();
void special_offer_number_set(std::optional<int> level);
void promo_shop_enabled_set(std::optional<int> shop);

}  // namespace core
