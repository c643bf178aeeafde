#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the game sells for money.
namespace services {

struct InAppProduct {
  // Under which the store sells it: "10coins.quendrel".
  std::string_view id;
  // Under which the shop sheets name a coin pack: "in_app_10_coins". Empty for a special offer.
  std::string_view in_app_id;
  // Nothing for a special offer.
  std::optional<int> coins;
  double usd_price = 0;
};

std::span<const InAppProduct> in_app_products();

// Each gives nothing for an id that no product has.
const InAppProduct* in_app_find(std::string_view product_id);
std::optional<std::string> in_app_get_id(std::string_view in_app_id);
// In US dollars.
std::optional<double> in_app_get_price(std::string_view product_id);

// The price as the player sees it: the store's own text once that has come, the dollar price until then, and
// "?" for an unknown product.
std::string in_app_get_region_price(std::string_view product_id);
void in_app_set_region_price(std::string_view product_id, std::string price);

}  // namespace services
