#pragma once

#include <string>
#include <string_view>

// Bundles for money, offered to players who have never paid. Which one is open is kept in core/offers.h.
namespace economy {

struct SpecialOffer {
  // The level whose opening brings the offer; it also names it.
  int level = 0;
  std::string_view product_id;
  std::string_view caption;
  std::string_view discount;
  // The coin pack whose price is shown struck through.
  std::string_view compared_product_id;
  int coins = 0;
  int endless_lives_hours = 0;
  int color_hits = 0;
};

// Null for a level without an offer.
const SpecialOffer* special_offer_of(int level);

// A level has opened: its offer, if it has one, replaces the open offer.
void game_special_offer_unlock(int level);
// Nothing while offline.
void game_special_offer_show(int level, double delay);
// The store has sold the offer.
void game_special_offer_reward(const std::string& product_id, const std::string& order_id);

}  // namespace economy
