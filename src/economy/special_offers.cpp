/*
 * Opens, shows and pays out the special offers, which are looked up by level when they appear and
 * by product id when the store has sold them. Unlocking records the level in core and raises the
 * pop-up; its buy button merely starts the store purchase. The goods are given separately, in
 * game_special_offer_reward, which also closes the open offer.
 */
#include "economy/special_offers.h"

#include <algorithm>
#include <array>

#include "core/offers.h"
#include "core/online.h"
#include "core/sounds.h"
#include "core/timers.h"
#include "economy/offer_painter.h"
#include "economy/rewards.h"
#include "economy/shop/purchases.h"
#include "localisation/interface_text.h"
#include "services/analytics.h"
#include "services/products.h"
#include "services/purchases.h"
#include "shell/pop_up.h"

namespace economy {
using localisation::language_interface_get_string;

namespace {

// The last three numbers are coins, hours of endless lives and color hits, so the second offer
// gives 50 coins and 1 hour. Levels and product ids must stay unique, as the searches stop at the
// first match.
constexpr std::array<SpecialOffer, 3> kOffers{{
    {15, "special_offer_1.quendrel", "%special_offer_caption%", "60%", "50coins.quendrel", 50, 0, 0},
    {26, "special_offer_2.quendrel", "%special_offer_caption%", "80%", "50coins.quendrel", 50, 1, 0},
    {core::kLastSpecialOffer, "special_offer_3.quendrel", "%last_offer_caption%", "90%", "110coins.quendrel", 110, 2,
     2},
}};

constexpr double kUnlockDelay = 2;

// The time controller starts the timer of an open offer that needs one.
void set_open_offer(std::optional<int> level) {
  // The former offer's timer must not run on for the next one.
  core::timers().special_offer_cooldown.reset();
  core::special_offer_number_set(level);
}

void thank_player() {
  core::sound_arr_play(core::Sfx::game_win);
  shell::ui_show_pop_up({.header = language_interface_get_string("%in_app_complete_pop_up_caption%"),
                         .header_size = shell::TextSize::large,
                         .body = language_interface_get_string("%in_app_thanks%"),
                         .choices = shell::ok_choice(shop_end_payment),
                         .has_starburst = true});
}

}  // namespace

// The pointer leads into the constant table and stays valid for the whole run, so callbacks may
// keep it.
const SpecialOffer* special_offer_of(int level) {
  const auto* offer = std::ranges::find(kOffers, level, &SpecialOffer::level);
  return offer == kOffers.end() ? nullptr : offer;
}

void game_special_offer_unlock(int level) {
  // For a paying player or a level without an offer, the offer already open stays as it is.
  if (services::in_app_is_paying_player() || !special_offer_of(level)) return;
  // Recorded before the pop-up is tried, so the offer is open even if the device is offline and
  // nothing can be shown.
  set_open_offer(level);
  game_special_offer_show(level, kUnlockDelay);
}

void game_special_offer_show(int level, double delay) {
  const SpecialOffer* offer = special_offer_of(level);
  if (!offer || !core::is_device_online_strict()) return;
  // Painter and buy action run after this function has returned, hence the captured pointer
  // instead of a reference to a local.
  const shell::PopUpPainter painter = [offer](const shell::PopUpCanvas& canvas) {
    return ui_pop_up_draw_offer(canvas, *offer);
  };
  const auto buy = [offer] { services::in_app_start_purchase(offer->product_id); };
  shell::ui_show_pop_up({.header = language_interface_get_string(offer->caption),
                         .header_size = shell::TextSize::large,
                         .body = shell::PopUpRows{shell::pop_up_row(painter)},
                         .choices = {{language_interface_get_string("%pop_up_buy%"), shell::Weight::bold, buy},
                                     {language_interface_get_string("%pop_up_cancel%")}},
                         .layout = shell::ChoiceLayout::stacked,
                         .delay = delay});
}

void game_special_offer_reward(const std::string& product_id, const std::string& order_id) {
  // Ids that belong to no offer are ignored. A match is paid whichever offer is open at the
  // moment, since the purchase may end after the offer was replaced.
  const auto* offer = std::ranges::find(kOffers, product_id, &SpecialOffer::product_id);
  if (offer == kOffers.end()) return;
  game_reward_n_coins(offer->coins);
  // Zero means that the bundle has none; without the test a banner would announce a gain of 0.
  if (offer->color_hits > 0) game_reward_n_boosters(core::BoosterType::color_hit, offer->color_hits);
  if (offer->endless_lives_hours > 0) game_reward_endless_lives(offer->endless_lives_hours);
  thank_player();
  // A price that the store cannot name is reported as 0 and does not hold up the reward.
  services::analytics_in_app_purchase(order_id, services::in_app_get_price(product_id).value_or(0), product_id, "USD");
  set_open_offer(std::nullopt);
}

}  // namespace economy
