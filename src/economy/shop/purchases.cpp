/*
 * Carries out what a tapped shop row stands for. shop_handle_tap visits the row's product, and the
 * overload of handle for its type starts a store purchase, asks to confirm a coin deal, or gives
 * or shows the way to a life for a video. A player short of coins is sent to the coin sheet, and
 * the sheet they came from is remembered in the Shopping state until shop_end_payment opens it
 * again.
 */
#include "economy/shop/purchases.h"

#include <array>
#include <utility>

#include "core/debug.h"
#include "core/timers.h"
#include "core/trusted_time.h"
#include "economy/rewards.h"
#include "economy/shop/shop_sheet.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "puzzle/boosters/booster_bar.h"
#include "puzzle/flow/level_start.h"
#include "runtime/world.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/purchases.h"
#include "shell/pop_up.h"

namespace economy {
using namespace runtime;
using localisation::language_interface_get_string;

namespace {

// In the order of core::BoosterType.
constexpr std::array<std::string_view, core::kBoosterTypes.size()> kBoosterEventStems{"shuffle_", "shot_",
                                                                                      "color_hit_"};

struct Shopping {
  // The sheet that sent the player for coins; it opens again after the next store purchase.
  std::optional<ShopType> in_app_shop_type;
};

// Where a deal was tapped. The sheet may still be sliding shut, and must not keep the next one from opening.
struct Counter {
  // Kept beside the reference, because the sheet destroys itself once it has slid shut, while the
  // pop-up's choices may still need its type.
  ShopType type;
  Ref<o_menu_shop> sheet;

  void open(ShopType next) const { shop_create(next, sheet.get()); }
};

// Sends the player to the coin sheet when they are short.
bool check_balance(const Counter& counter, int price) {
  // A balance equal to the price is enough: 9 coins buy the pack of 9.
  if (price <= core::wallet().player_coins) return true;
  counter.open(ShopType::coins);
  state<Shopping>().in_app_shop_type = counter.type;
  return false;
}

// Charges without looking at the balance, so check_balance must have passed just before. The
// deal's amount means lives, hours or boosters, depending on the goods.
void shop_buy(const CoinDeal& deal) {
  core::player_coins_change(-deal.price);
  const std::string amount = std::to_string(deal.amount);
  switch (deal.goods) {
    case CoinDeal::Goods::lives:
      game_reward_n_lives(deal.amount);
      return services::analytics_product_purchase(amount + "_lives", "buy lives", 1, deal.price, "coin");
    case CoinDeal::Goods::endless_lives:
      game_reward_endless_lives(deal.amount);
      return services::analytics_product_purchase("unlimited_lives", "buy lives", 1, deal.price, "coin");
    case CoinDeal::Goods::boosters:
      // No banner: the booster's own badge shows the gain.
      puzzle::dots_booster_bounce(deal.booster);
      core::player_booster_change(deal.booster, deal.amount);
      const std::string stem(kBoosterEventStems[static_cast<std::size_t>(deal.booster)]);
      // The event name joins stem and amount, such as "shot_11". Boosters report their number as
      // the quantity, whereas a pack of lives counts as 1.
      return services::analytics_product_purchase(stem + amount, "boosters", deal.amount, deal.price, "coin");
  }
}

// The sheet closes first, whatever follows. With enough coins a pop-up asks for consent, and its
// "no" opens the same sheet again; with too few, the coin sheet opens and no question is asked.
void handle(o_menu_shop& sheet, const CoinDeal& deal) {
  sheet.close();
  const Counter counter{sheet.type(), sheet};
  if (!check_balance(counter, deal.price)) return;
  const auto buy = [counter, deal] {
    // The balance is read again when the player agrees, since it may no longer be the one seen at
    // the tap.
    if (check_balance(counter, deal.price)) shop_buy(deal);
  };
  const shell::PopUpText question{language_interface_get_string(deal.question, deal.price)};
  shell::ui_show_pop_up(
      {.header = language_interface_get_string("%chat_list_speed_up_pop_up_caption%"),
       .body = shell::PopUpRows{shell::PopUpSpace{}, shell::pop_up_row(question), shell::PopUpSpace{}},
       .choices = shell::no_yes_choices(buy, [counter] { counter.open(counter.type); })});
}

void handle(o_menu_shop& sheet, const CoinPack& pack) {
  sheet.close();
  services::in_app_start_purchase(pack.product_id);
}

// A paying player gets the life at once, without a video. For others the video is started if one
// is loaded, and no life is given at this point.
void handle(o_menu_shop& sheet, VideoLife /*product*/) {
  // During the cooldown, or while the clock is not known to be right, the tap does nothing and the
  // sheet stays open.
  if (core::timers().live_ads_cooldown.exists() || !core::time_is_correct()) return;
  sheet.close();
  if (services::in_app_is_paying_player()) {
    shop_live_reward();
  } else if (services::is_ads_loaded()) {
    services::ads_show_video(services::AdsType::life);
  }
}

}  // namespace

void shop_handle_tap(o_menu_shop& sheet, const shop_item& item) {
  core::log("SHOP", item.quantity, item.label, item.price);
  std::visit([&](const auto& product) { handle(sheet, product); }, item.product);
}

// The cases come in the same order as in the handler of the video row: cooldown, paying player,
// loaded video. Change both together, or the label will promise something else than the tap does.
std::string shop_script_string_live_ads() {
  if (const core::DeadlineTimer& cooldown = core::timers().live_ads_cooldown; cooldown.exists()) {
    return language_interface_get_string("%lives_shop_product_for_video_cooldown%",
                                         localisation::countdown_hh_mm_ss(cooldown.get()));
  }
  if (services::in_app_is_paying_player())
    return language_interface_get_string("%lives_shop_product_for_video_paying%");
  return language_interface_get_string(services::is_ads_loaded() ? "%lives_shop_product_for_video%"
                                                                 : "%ads_not_loaded%");
}

void shop_live_reward() {
  // From here on the video row shows its count-down and ignores taps until the timer is gone.
  core::timers().live_ads_cooldown.set(core::kAdCooldownSeconds);
  game_reward_n_lives(1);
  services::analytics_custom_event("ads_life");
}

void shop_end_payment() {
  core::log("end payment");
  puzzle::dots_recheck_end();
  // The exchange empties the memory before the sheet opens, so one detour brings the sheet back
  // once; a later payment without a detour opens nothing.
  if (const auto type = std::exchange(state<Shopping>().in_app_shop_type, std::nullopt)) shop_create(*type);
  core::player_coins_deffered_set(0);
}

}  // namespace economy
