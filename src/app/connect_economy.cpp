/*
 * Points the ports of the shell, story, puzzle and services at the economy's functions, and
 * registers its two menu screens. The other floors then reach level progress, rewards and the shop
 * through these ports alone, without having to include the economy.
 */
#include "app/connect_economy.h"

#include "economy/map/level_map.h"
#include "economy/map/level_play.h"
#include "economy/rewards.h"
#include "economy/shop/purchases.h"
#include "economy/shop/shop_sheet.h"
#include "economy/special_offers.h"
#include "economy/wheel/reward_tab.h"
#include "puzzle/flow/ports.h"
#include "services/ports.h"
#include "shell/menu.h"
#include "shell/ports.h"
#include "story/ports.h"

namespace app {

using namespace economy;

namespace {

// Named, not a lambda, because both the shell and the puzzle are given it.
void open_coins_shop() { shop_create(ShopType::coins); }

void connect_to_shell() {
  shell::menu_register_screen<o_menu_game>(shell::Menu::game);
  shell::menu_register_screen<o_menu_reward>(shell::Menu::reward);
  shell::Ports& ports = shell::ports();
  // Asks for the progress at each call, so the count follows later unlocks instead of staying at
  // its value during the start.
  ports.number_of_unlocked_groups = [] { return level_progress().number_of_unlocked_groups; };
  ports.stars_of_newest_group = game_newest_group_stars;
  ports.open_coins_shop = open_coins_shop;
  ports.open_lives_shop = [] { shop_create(ShopType::lives); };
}

void connect_to_puzzle() {
  puzzle::Ports& ports = puzzle::ports();
  ports.hand_back = level_take_result;
  ports.open_coins_shop = open_coins_shop;
  ports.open_booster_shop = [](core::BoosterType booster) { shop_create(booster_shop(booster)); };
}

void connect_to_services() {
  services::Ports& ports = services::ports();
  ports.shop_end_payment = shop_end_payment;
  ports.game_special_offer_reward = game_special_offer_reward;
  // This port and the next lead to the same function, so a change to it reaches both.
  ports.shop_buy_n_coins = game_reward_n_coins;
  ports.game_reward_n_coins = game_reward_n_coins;
  ports.shop_live_reward = shop_live_reward;
  ports.spin_reward_wheel = spin_reward_wheel;
  ports.open_promo_shop = [](int number) { shop_create(promo_shop(number)); };
}

}  // namespace

void connect_economy() {
  connect_to_shell();
  story::ports().unlock_level_group = game_level_list_unlock;
  connect_to_puzzle();
  connect_to_services();
}

}  // namespace app
