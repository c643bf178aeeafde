#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/wallet.h"
#include "economy/icons.h"

// What the seven shop sheets sell.
namespace economy {

enum class ShopType { coins, double_coins, triple_coins, lives, shuffle, shot, color_hit };

// Promo shop 1 doubles the coins, 2 triples them.
constexpr ShopType promo_shop(int number) { return number == 1 ? ShopType::double_coins : ShopType::triple_coins; }

constexpr ShopType booster_shop(core::BoosterType booster) {
  return static_cast<ShopType>(static_cast<int>(ShopType::shuffle) + static_cast<int>(booster));
}

// Sold for money, by the store.
struct CoinPack {
  std::string product_id;
};

// Sold for coins, after a confirmation.
struct CoinDeal {
  enum class Goods { lives, endless_lives, boosters };

  Goods goods = Goods::lives;
  // Lives, hours or boosters.
  int amount = 0;
  int price = 0;
  // The key of the confirmation's text.
  std::string question;
  core::BoosterType booster{};
};

// A life for watching a video.
struct VideoLife {};

// One row of a sheet. Its texts are final.
struct shop_item {
  Icon icon;
  std::string quantity;
  // On a sale row, the quantity that is struck through.
  std::string old_quantity;
  std::string label;
  std::string badge;
  // With its currency; empty for a row without a price.
  std::string price;
  std::variant<CoinPack, CoinDeal, VideoLife> product;
};

struct Catalogue {
  // An interface key, or a text for all languages.
  std::string header;
  std::vector<shop_item> list_of_products;
};

Catalogue shop_catalogue(ShopType type);

}  // namespace economy
