/*
 * Holds the fixed table of products and, beside it, the price texts received from the store.
 * Lookups search the table by store id or by shop sheet name. A price for display is taken from
 * the store's texts first and falls back on the table's dollar price, so the shop has something to
 * show before the store has answered.
 */
#include "services/products.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/debug.h"
#include "runtime/world.h"

namespace services {
namespace {

// The sale rows repeat the price of a basic pack: 9.99 buys 110 coins there, and 330 or 220 in a
// sale. The array's size has to follow the rows: one too many does not compile, while one too few
// leaves a blank product at the end.
constexpr std::array<InAppProduct, 17> kProducts{{
    {"10coins.quendrel", "in_app_10_coins", 10, 0.99},
    {"50coins.quendrel", "in_app_50_coins", 50, 4.99},
    {"110coins.quendrel", "in_app_110_coins", 110, 9.99},
    {"250coins.quendrel", "in_app_250_coins", 250, 19.99},
    {"600coins.quendrel", "in_app_600_coins", 600, 49.99},
    {"1250coins.quendrel", "in_app_1250_coins", 1250, 99.99},
    // Three times the coins for the price.
    {"sale_330coins.quendrel", "in_app_330_coins", 330, 9.99},
    {"sale_750coins.quendrel", "in_app_750_coins", 750, 19.99},
    {"sale_1800coins.quendrel", "in_app_1800_coins", 1800, 49.99},
    {"sale_3750coins.quendrel", "in_app_3750_coins", 3750, 99.99},
    // Twice the coins.
    {"sale_220coins.quendrel", "in_app_220_coins", 220, 9.99},
    {"sale_500coins.quendrel", "in_app_500_coins", 500, 19.99},
    {"sale_1200coins.quendrel", "in_app_1200_coins", 1200, 49.99},
    {"sale_2500coins.quendrel", "in_app_2500_coins", 2500, 99.99},
    // The offers of levels 15, 26 and 44.
    {"special_offer_1.quendrel", "", std::nullopt, 1.99},
    {"special_offer_2.quendrel", "", std::nullopt, 0.99},
    {"special_offer_3.quendrel", "", std::nullopt, 0.99},
}};

// What the store has said, by product id.
struct RegionPrices {
  // std::less<> lets find take a string_view without building a string first.
  std::map<std::string, std::string, std::less<>> map_of_region_price;
};

auto& region_prices() { return runtime::state<RegionPrices>().map_of_region_price; }

}  // namespace

std::span<const InAppProduct> in_app_products() { return kProducts; }

// The pointer leads into the static table, so it stays valid and nobody has to free it.
const InAppProduct* in_app_find(std::string_view product_id) {
  const auto* found = std::ranges::find(kProducts, product_id, &InAppProduct::id);
  return found == kProducts.end() ? nullptr : found;
}

std::optional<std::string> in_app_get_id(std::string_view in_app_id) {
  const auto* found = std::ranges::find(kProducts, in_app_id, &InAppProduct::in_app_id);
  return found == kProducts.end() ? std::nullopt : std::optional(std::string(found->id));
}

std::optional<double> in_app_get_price(std::string_view product_id) {
  const InAppProduct* product = in_app_find(product_id);
  return product ? std::optional(product->usd_price) : std::nullopt;
}

std::string in_app_get_region_price(std::string_view product_id) {
  if (const auto found = region_prices().find(product_id); found != region_prices().end()) return found->second;
  const auto usd_price = in_app_get_price(product_id);
  // Two decimals are forced: 4.99 becomes "$4.99", and a price of 5 would become "$5.00".
  return usd_price ? fmt::format("${:.2f}", *usd_price) : "?";
}

void in_app_set_region_price(std::string_view product_id, std::string price) {
  constexpr std::string_view kNoDecimals = ",00";
  if (const auto at = price.find(kNoDecimals); at != std::string::npos) price.erase(at, kNoDecimals.size());
  core::log("new region price for", product_id, "value", price);
  // The text is moved away here, so the log line has to come before. A later price for the same
  // product replaces the earlier one.
  region_prices()[std::string(product_id)] = std::move(price);
}

}  // namespace services
