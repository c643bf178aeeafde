#include "app/hand_over.h"

#include "app/clock_overlay.h"
#include "core/online.h"
#include "core/time_controller.h"
#include "core/wallet.h"
#include "runtime/world.h"

namespace app {

using namespace runtime;

void create_early_controllers() {
  // TODO: o_transition_controller_swipe
  // TODO: o_transition_controller_universal
  // TODO: o_cloud_save_controller (-100)
  // TODO: o_deeplink_controller (-100)
  // TODO: o_ui_credits, while "is_end_game" of the statistics is set
}

void create_running_game() {
  core::player_init();
  // TODO: chat_room_characters_link_init, game_level_progress_init
  // TODO: o_dialogue_controller (0)

  create<core::o_time_controller>(0);
  create<o_clock_overlay>(0);
  // TODO: o_coupon_system_controller (0)
  // TODO: o_ads_controller (0)
  // TODO: o_menu_top_and_bottom
  // TODO: o_ui_collect_to_continue
  // TODO: o_ui_no_internet
  // TODO: o_ui_fast_message (-999)
  // TODO: o_dots_sprite_settings (-10)
  // TODO: o_dots_animations_settings (-10)
  create<core::o_online_status_controller>(0);
  // TODO: o_tutorial_controller
  // TODO: o_push_notification_controller (-1000)
  // TODO: o_ui_notification_controller
  // TODO: analytics_init; the "Debug Mode" pop-up
}

void create_store() {
  // TODO: o_in_app_purchase_controller (0)
}

void request_notification_permission() {
  // TODO: ask the device's push service
}

}  // namespace app
