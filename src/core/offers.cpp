/*
 * Mirrors two optional numbers of the "special" file in the world's state, so that readers need no
 * file access. offers_init has to run before the first read. Each setter keeps in memory what
 * file_set_value returns, which holds both places together.
 */
#include "core/offers.h"

#include "core/value_files.h"
#include "runtime/world.h"

namespace core {
namespace {

constexpr std::string_view kOfferKey = "special_offer_number";
constexpr std::string_view kPromoShopKey = "promo_shop_enabled";

}  // namespace

Offers& offers() { return runtime::state<Offers>(); }

void offers_init() {
  offers().special_offer_number = file_get_value(kSpecialFile, kOfferKey, std::optional<int>());
  offers().promo_shop_enabled = file_get_value(kSpecialFile, kPromoShopKey, std::optional<int>());
}

void special_offer_number_set(std::optional<int> level) {
  offers().special_offer_number = file_set_value(kSpecialFile, kOfferKey, level);
}

void promo_shop_enabled_set(std::optional<int> shop) {
  offers().promo_shop_enabled = file_set_value(kSpecialFile, kPromoShopKey, shop);
}

}  // namespace core
