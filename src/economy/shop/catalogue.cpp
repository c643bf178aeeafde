/*
 * Builds the list of rows for a shop sheet from constant price tables, with the texts already
 * translated. shop_catalogue picks the builder for the sheet's type; the builders turn table rows
 * into shop_item values whose product variant says how the row is sold: by the store, for coins or
 * for a video. Nothing is cached, so a new call reads the store's prices and the language again.
 */
#include "economy/shop/catalogue.h"

#include <fmt/core.h>

#include <array>

#include "localisation/interface_text.h"
#include "services/products.h"
#include "shell/painters.h"

namespace economy {
using core::BoosterType;
using localisation::language_interface_get_string;

namespace {

constexpr std::string_view kBestValue = "%coins_shop_best_value%";

struct PackRow {
  int coins = 0;
  int frame = 0;
  // The picture of the pack in a sale; -1 for a pack that is never on sale.
  int sale_frame = -1;
  // Empty for a pack without a badge.
  std::string_view badge;
};

constexpr std::array<PackRow, 6> kPacks{{
    {10, 0},
    {50, 1},
    {110, 2, 4},
    {250, 3, 3, "%coins_shop_most_popular%"},
    {600, 4, 4},
    {1250, 5, 5, kBestValue},
}};

constexpr int kLifePack = 5;
constexpr int kLifePackPrice = 9;
constexpr int kEndlessHours = 6;
constexpr int kEndlessPrice = 69;

struct BoosterPrices {
  // Its interface keys start with this.
  std::string_view key_stem;
  int single_price = 0;
  int bundle_size = 0;
};

// In the order of BoosterType.
constexpr std::array<BoosterPrices, core::kBoosterTypes.size()> kBoosterPrices{{
    {"%booster_shuffle_shop", 2, 30},
    {"%booster_shot_shop", 5, 11},
    {"%booster_color_hit_shop", 8, 7},
}};
// One price for the three bundles; their sizes make the saving. 30 shuffles would cost 60 one by
// one, 11 shots 55 and 7 color hits 56.
constexpr int kBundlePrice = 50;

// A sale multiplies the coins and sells another store product; the price itself is not touched
// here. At factor 3 the pack of 250 shows 750 beside the old 250 and looks up "in_app_750_coins",
// while the pack of 50 has no sale picture and stays as it is.
shop_item pack_item(const PackRow& pack, int sale_factor) {
  const bool is_on_sale = sale_factor > 1 && pack.sale_frame >= 0;
  const int coins = is_on_sale ? pack.coins * sale_factor : pack.coins;
  // The name is made from the coin count, so a changed number in kPacks or a new sale factor needs
  // a product of that name. A name that is not found leaves the id empty.
  const std::string product_id = services::in_app_get_id(fmt::format("in_app_{}_coins", coins)).value_or("");
  return {.icon = {kCoinPacks, is_on_sale ? pack.sale_frame : pack.frame},
          .quantity = std::to_string(coins),
          .old_quantity = is_on_sale ? std::to_string(pack.coins) : "",
          .label = language_interface_get_string("%coins_shop_coins_count%"),
          .badge = language_interface_get_string(pack.badge),
          .price = services::in_app_get_region_price(product_id),
          .product = CoinPack{product_id}};
}

Catalogue coin_catalogue(std::string header, int sale_factor) {
  Catalogue catalogue{std::move(header)};
  for (const PackRow& pack : kPacks) catalogue.list_of_products.push_back(pack_item(pack, sale_factor));
  return catalogue;
}

// The row carries the same deal whose price it shows, so the sum charged later cannot differ from
// the label.
shop_item deal_item(Icon icon, std::string_view label, const CoinDeal& deal, std::string_view badge = {}) {
  return {.icon = icon,
          .label = language_interface_get_string(label, deal.amount),
          .badge = language_interface_get_string(badge),
          .price = fmt::format("₵{}", deal.price),
          .product = deal};
}

Catalogue lives_catalogue() {
  const Icon life{shell::kLifeIcon};
  const CoinDeal pack{CoinDeal::Goods::lives, kLifePack, kLifePackPrice, "%lives_shop_product_x5_pop_up_body%"};
  const CoinDeal endless{CoinDeal::Goods::endless_lives, kEndlessHours, kEndlessPrice,
                         "%lives_shop_product_unlimited_pop_up_body%"};
  // The video row has no label or price here, because its text changes while the sheet is open and
  // is asked for anew at every draw.
  return {"%lives_shop_caption%",
          {deal_item(life, "%lives_shop_product_x5%", pack), deal_item(life, "%lives_shop_product_unlimited%", endless),
           shop_item{.icon = life, .product = VideoLife{}}}};
}

Catalogue booster_catalogue(BoosterType booster) {
  const BoosterPrices& prices = kBoosterPrices[static_cast<std::size_t>(booster)];
  // Both keys of a row grow from one stem: row 2 of the shot sheet has the label
  // "%booster_shot_shop_product_2%" and the question "%booster_shot_shop_product_2_pop_up_body%".
  const auto row = [&](int number, int amount, int price, std::string_view badge) {
    const std::string stem = fmt::format("{}_product_{}", prices.key_stem, number);
    return deal_item(booster_icon(booster), stem + "%",
                     {CoinDeal::Goods::boosters, amount, price, stem + "_pop_up_body%", booster}, badge);
  };
  return {fmt::format("{}_caption%", prices.key_stem),
          {row(1, 1, prices.single_price, ""), row(2, prices.bundle_size, kBundlePrice, kBestValue)}};
}

}  // namespace

Catalogue shop_catalogue(ShopType type) {
  switch (type) {
    // Leaves the switch for the return at the end, which also covers a value outside the enum.
    case ShopType::coins: break;
    case ShopType::double_coins: return coin_catalogue("x2 SALE!", 2);
    case ShopType::triple_coins: return coin_catalogue("x3 SALE!", 3);
    case ShopType::lives: return lives_catalogue();
    case ShopType::shuffle: return booster_catalogue(BoosterType::shuffle);
    case ShopType::shot: return booster_catalogue(BoosterType::shot);
    case ShopType::color_hit: return booster_catalogue(BoosterType::color_hit);
  }
  return coin_catalogue("%coins_shop_caption%", 1);
}

}  // namespace economy
