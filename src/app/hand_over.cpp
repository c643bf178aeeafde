/*
 * Creates the game's long-lived instances in stages. boot_game calls the first stage right after
 * it creates the intro, and the intro calls the others. On a later launch the running game and the
 * store follow each other in one call; on a first launch the store comes first, and the running
 * game waits until the player leaves the logo. As steps follow the order of creation, moving a
 * line here also changes who acts first in a frame.
 */
#include "app/hand_over.h"

#include "app/clock_overlay.h"
#include "core/debug.h"
#include "core/online.h"
#include "core/time_controller.h"
#include "core/value_files.h"
#include "core/wallet.h"
#include "economy/level_progress.h"
#include "messenger/list/pacing_button.h"
#include "platform/pushes.h"
#include "puzzle/board/animation_database.h"
#include "puzzle/panels/animations_settings.h"
#include "puzzle/panels/sprite_settings.h"
#include "runtime/world.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/cloud_controller.h"
#include "services/coupons.h"
#include "services/deep_links.h"
#include "services/purchase_controller.h"
#include "services/push_controller.h"
#include "shell/banners.h"
#include "shell/credits.h"
#include "shell/menu.h"
#include "shell/pop_up.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "shell/swipe_back.h"
#include "shell/tutorial.h"
#include "story/dialogue_controller.h"

namespace app {

using namespace runtime;

void create_early_controllers() {
  create<shell::o_transition_controller_swipe>(shell::o_transition_controller_swipe::kDepth);
  create<shell::o_transition_controller_universal>(shell::o_transition_controller_universal::kDepth);
  create<services::o_cloud_save_controller>(services::o_cloud_save_controller::kDepth);
  create<services::o_deeplink_controller>(services::o_deeplink_controller::kDepth);
  create<services::o_opened_push_controller>(services::o_opened_push_controller::kDepth);
  // A statistic file without this value counts as a game not yet ended, so no credits are created.
  if (core::file_get_value(core::kStatisticFile, "is_end_game", false)) {
    create<shell::o_ui_credits>(shell::o_ui_credits::kDepth, shell::CreditsOccasion::end_of_game);
  }
}

// Both inits run before the first create, so that the instances below start with level progress
// and the player already set up.
void create_running_game() {
  economy::game_level_progress_init();
  core::player_init();
  // Created before the time controller, and so steps before it in each frame.
  create<story::o_dialogue_controller>(0);

  create<core::o_time_controller>(0);
  // Created in every run, debug or not; it tests for debug mode itself whenever it draws.
  create<o_clock_overlay>(0);
  create<services::o_coupon_system_controller>(services::o_coupon_system_controller::kDepth);
  create<services::o_ads_controller>(services::o_ads_controller::kDepth);
  create<shell::o_menu_top_and_bottom>(shell::o_menu_top_and_bottom::kDepth);
  create<shell::o_ui_collect_to_continue>(shell::o_ui_collect_to_continue::kDepth);
  create<shell::o_ui_no_internet>(shell::o_ui_no_internet::kDepth);
  create<messenger::o_ui_fast_message>(messenger::o_ui_fast_message::kDepth);
  // Read now, so that a damaged file is reported at the start and not in the middle of a level.
  puzzle::db_animations();
  // The developers' pages of the palette, the sounds and the animations, hidden until a developer opens one.
  create<puzzle::o_dots_sprite_settings>(puzzle::DeveloperPanel::kDepth);
  create<puzzle::o_dots_animations_settings>(puzzle::DeveloperPanel::kDepth);
  create<core::o_online_status_controller>(0);
  create<shell::o_tutorial_controller>(shell::o_tutorial_controller::kDepth);
  create<services::o_push_notification_controller>(services::o_push_notification_controller::kDepth);
  create<shell::o_ui_notification_controller>(shell::o_ui_notification_controller::kDepth);
  services::analytics_init(false);
  // Comes last, when all the controllers above exist.
  if (core::debug_is_debug_mode()) {
    shell::ui_show_pop_up(
        {.header = "Debug Mode", .body = "Игра запущена в режиме отладки!", .choices = shell::ok_choice()});
  }
}

// Called once by the intro's hand-over, whichever way that goes.
void create_store() { create<services::o_in_app_purchase_controller>(services::o_in_app_purchase_controller::kDepth); }

// The intro calls this at its creation on a later launch. On a first launch it waits for the press
// that fades the disclaimer, so that the question does not come up before the player has answered
// the text.
void request_notification_permission() { platform::pushes().request_permission(); }

}  // namespace app
