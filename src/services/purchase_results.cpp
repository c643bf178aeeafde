/*
 * Turns the outcome of a purchase into coins or an offer's reward, and into what the player sees.
 * A success marks the player as paying, closes the spinner and then either pays coins or leaves a
 * special offer to the economy's port. Failures share one pop-up that differs only in its texts.
 */
#include "services/purchase_results.h"

#include "core/sounds.h"
#include "core/wallet.h"
#include "localisation/interface_text.h"
#include "services/analytics.h"
#include "services/ports.h"
#include "services/purchase_state.h"
#include "services/purchases.h"

namespace services {
namespace {

using localisation::language_interface_get_string;

std::vector<shell::PopUpChoice> end_payment_choice() {
  // The port is looked up when OK is pressed, so a connection made after the pop-up opened still
  // counts.
  return shell::ok_choice([] { ports().shop_end_payment(); });
}

void grant_coins(int coins) {
  // The wallet is credited before the pop-up opens, so the payout does not hang on the OK.
  core::player_coins_change(coins);
  core::player_coins_deffered_set(coins);
  core::sound_arr_play(core::Sfx::game_win);
  shell::ui_show_pop_up({.header = language_interface_get_string("%in_app_complete_pop_up_caption%"),
                         .header_size = shell::TextSize::large,
                         .body = language_interface_get_string("\n%in_app_complete_pop_up_body%\n\n", coins),
                         .choices = end_payment_choice(),
                         .has_starburst = true,
                         // Only its OK lets the header's counter show the new coins.
                         .ignores_back_key = true});
}

void show_failure(const std::string& header, const std::string& body) {
  in_app_close_loading_pop_up();
  shell::ui_show_pop_up({.header = header, .body = "\n" + body, .choices = end_payment_choice()});
}

}  // namespace

void in_app_user_reward(const InAppProduct& product, const std::optional<std::string>& order_id) {
  if (!in_app_is_paying_player()) in_app_set_paying_player(true);
  in_app_close_loading_pop_up();
  // Offers leave here because the port sends their analytics event itself; the one below is for
  // coin packs.
  if (!product.coins) return ports().game_special_offer_reward(std::string(product.id), order_id.value_or(""));
  grant_coins(*product.coins);
  // Without an order id it was a test purchase, which must not be counted as revenue.
  if (order_id) analytics_in_app_purchase(*order_id, product.usd_price, product.id, "USD");
}

void in_app_show_not_complete() {
  show_failure(language_interface_get_string("%in_app_not_complete_pop_up_caption%"),
               language_interface_get_string("%in_app_not_complete_pop_up_body%"));
}

void in_app_show_test_not_complete() {
  show_failure("Testing purchase not completed", "We couldn't complete your purchase.");
}

}  // namespace services
