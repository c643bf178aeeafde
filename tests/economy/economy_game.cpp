/*
 * Starts a simulated phone with the economy's screens and services, and drives it by taps as a
 * player would. Each launch hands relaunch one setup routine, which initialises the state,
 * connects the modules through function tables and then creates the controllers. A save must
 * therefore be written before launch, and a second launch shows what was really kept. choose and
 * tap_level wait after the tap, so that the next step finds a screen at rest.
 */
#include "economy_game.h"

#include "core/display.h"
#include "core/online.h"
#include "core/time_controller.h"
#include "core/value_files.h"
#include "economy/map/level_map.h"
#include "economy/map/level_play.h"
#include "economy/map/page.h"
#include "economy/rewards.h"
#include "economy/shop/purchases.h"
#include "economy/special_offers.h"
#include "economy/wheel/reward_tab.h"
#include "localisation/language.h"
#include "services/ads.h"
#include "services/ports.h"
#include "services/purchase_controller.h"
#include "shell/banners.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "story/gates.h"

namespace economy {
using namespace runtime;

namespace {

// The comma fold creates the controllers in the order of the template arguments, each at its own
// kDepth.
template <class... Controllers>
void create_controllers() {
  (create<Controllers>(Controllers::kDepth), ...);
}

void connect() {
  shell::menu_register_screen<o_menu_game>(shell::Menu::game);
  shell::menu_register_screen<o_menu_reward>(shell::Menu::reward);
  puzzle::ports().hand_back = level_take_result;
  // This replaces the whole table, so a port not named here falls back to its default.
  services::ports() = {.shop_end_payment = shop_end_payment,
                       .game_special_offer_reward = game_special_offer_reward,
                       .game_reward_n_coins = game_reward_n_coins,
                       .shop_live_reward = shop_live_reward,
                       .spin_reward_wheel = spin_reward_wheel};
}

}  // namespace

void EconomyGame::launch(platform::System system) {
  options.device.system = system;
  relaunch([this] {
    core::adaptive_view_init();
    localisation::language_set_by_language_code(options.device.language);
    connect();
    game_level_progress_init();
    core::player_init();
    story::gates_init();
    create<core::o_time_controller>(0);
    create<core::o_online_status_controller>(0);
    create_controllers<shell::o_transition_controller_universal, services::o_ads_controller,
                       shell::o_menu_top_and_bottom, shell::o_ui_no_internet, shell::o_ui_notification_controller,
                       services::o_in_app_purchase_controller>();
  });
  // A phone's store and first video take a moment.
  game->wait(2 * kSettleFrames);
}

// `levels` goes into the JSON as it stands, which lets a test write damaged values too.
void EconomyGame::save_progress(int unlocked_groups, const std::string& levels) const {
  write_save(core::kMainSaveFile, R"({"levels_lock":{"is_group_hacked":true,"unlocked_level_group":)" +
                                      std::to_string(unlocked_groups) + R"(},"levels":)" + levels + "}");
}

void EconomyGame::open_tab(shell::Menu tab) {
  game->tap(shell::menu_tab_icon_centre(tab));
  ASSERT_EQ(shell::active_menu(), tab);
}

void EconomyGame::choose(const std::string& text) {
  ASSERT_TRUE(game->wait_text(text, 600)) << text;
  // The text may appear while its pop-up still moves, and a tap at that moment could miss.
  settle();
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(game->tap_text(text));
  settle();
}

void EconomyGame::tap_level(int index) {
  game->tap(cell_centre(core::view_w() / 2, index));
  settle();
}

}  // namespace economy
