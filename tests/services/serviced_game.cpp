/*
 * Boots a test game in two stages, so that a test can act between the intro and the menu. The
 * first stage sets up the view and language, puts up a bare intro object and creates the
 * controllers that already run at that point. The second loads the player, adds the clock and the
 * remaining controllers, and removes the intro. What the services ask of the floors above lands as
 * strings in one shared list, in the order of the requests.
 */
#include "serviced_game.h"

#include "core/debug.h"
#include "core/display.h"
#include "core/game_phase.h"
#include "core/time_controller.h"
#include "core/wallet.h"
#include "localisation/language.h"
#include "runtime/json.h"
#include "services/ads.h"
#include "services/cloud_controller.h"
#include "services/coupons.h"
#include "services/deep_links.h"
#include "services/ports.h"
#include "services/purchase_controller.h"
#include "services/push_controller.h"
#include "shell/banners.h"
#include "shell/menu.h"

namespace services {
using namespace runtime;

namespace {

class FakeIntro : public Object, public core::Intro {};

// The comma fold creates the controllers strictly from left to right, so the order of the template
// arguments is the order of creation.
template <class... Controllers>
void create_controllers() {
  (create<Controllers>(Controllers::kDepth), ...);
}

void note_requests(Asked& asked) {
  // The closures copy their label but hold the list by reference, so the list has to live as long
  // as the ports may be called. A request for 5 coins is noted as "coins 5".
  const auto note = [&asked](const std::string& what) { return [&asked, what] { asked.push_back(what); }; };
  const auto note_number = [&asked](const std::string& what) {
    return [&asked, what](int number) { asked.push_back(what + " " + std::to_string(number)); };
  };
  ports().shop_end_payment = note("end payment");
  ports().game_special_offer_reward = [&asked](const std::string& id, const std::string&) { asked.push_back(id); };
  ports().shop_buy_n_coins = note_number("coupon");
  ports().game_reward_n_coins = note_number("coins");
  ports().shop_live_reward = note("life");
  ports().spin_reward_wheel = note("spin");
  ports().open_promo_shop = note_number("promo");
  ports().hang_up_outgoing_calls = note("hang up");
  ports().deliver_and_open_chat = [&asked](const std::string& tab_name, story::FullId id) {
    asked.push_back(tab_name + " " + std::to_string(id.node));
  };
}

}  // namespace

void ServicedGame::launch_to_intro(platform::System system) {
  options.device.system = system;
  relaunch([this] {
    core::first_launch_init();
    core::adaptive_view_init();
    localisation::language_set_by_language_code("en");
    note_requests(asked);
    create<FakeIntro>(0);
    create_controllers<o_cloud_save_controller, o_deeplink_controller, o_opened_push_controller,
                       o_in_app_purchase_controller>();
    core::debug_set_debug_mode(true);
  });
}

void ServicedGame::finish_intro() {
  core::player_init();
  create<core::o_time_controller>(0);
  create_controllers<o_coupon_system_controller, o_ads_controller, shell::o_menu_top_and_bottom,
                     shell::o_ui_notification_controller>();
  // The intro goes last, when the player, the clock and the controllers exist, and the ten frames
  // after it run the menu with all of them.
  destroy_all<FakeIntro>();
  game->wait(10);
}

void ServicedGame::launch(platform::System system) {
  launch_to_intro(system);
  finish_intro();
}

void ServicedGame::choose(const std::string& text) {
  settle();
  // A failed ASSERT returns from this function alone: the second wait is skipped, but the calling
  // test goes on.
  ASSERT_TRUE(game->tap_text(text)) << text;
  settle();
}

std::vector<Json> ServicedGame::take_sent(const std::string& kind) {
  std::vector<Json> sent;
  for (const std::string& line : game->take_outbox()) {
    // Taking the outbox empties it whatever the kind, so entries of other kinds are dropped here
    // and a later call for them finds nothing.
    if (Json entry = Json::parse(line); entry["kind"] == kind) sent.push_back(std::move(entry));
  }
  return sent;
}

}  // namespace services
