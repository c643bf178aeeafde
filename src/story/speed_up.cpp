/*
 * Opens a pending gate for a price in coins. The pop-up chooses one of the two unlock functions
 * and runs it at price 0 on a yes; each of them pays through `pay_for_skip` first and leaves the
 * gate alone when that fails.
 */
#include "story/speed_up.h"

#include "core/debug.h"
#include "core/wallet.h"
#include "localisation/interface_text.h"
#include "runtime/world.h"
#include "shell/pop_up.h"
#include "story/dialogue_controller.h"
#include "story/gates.h"

namespace story {

using namespace runtime;
using localisation::language_interface_get_string;

namespace {

bool pay_for_skip(int price) {
  // A price equal to the balance is accepted: 50 coins pay for 50, but not for 51.
  if (price > core::wallet().player_coins) {
    shell::ui_show_pop_up({.header = language_interface_get_string("%chat_list_speed_up_no_money_caption%"),
                           .body = language_interface_get_string("%chat_list_speed_up_no_money_body%"),
                           .choices = shell::ok_choice([] { shell::ports().open_coins_shop(); })});
    return false;
  }
  core::player_coins_change(-price);
  // Asked for before the gate changes, as the callers do that after the return. Without a
  // controller the skip still succeeds.
  if (auto* controller = find<o_dialogue_controller>()) controller->retest_soon();
  return true;
}

}  // namespace

void speed_up_show_unlock_pop_up() {
  if (!core::debug_is_debug_mode() || !plot_blocker_is_exists()) return;
  // A pending list gate goes first; any other is taken for the star gate. The choice is fixed when
  // the pop-up opens.
  const auto skip =
      plot_blocker_list_complete_is_exists() ? speed_up_unlock_list_complete : speed_up_unlock_stars_collecting;
  shell::ui_show_pop_up({.header = language_interface_get_string("%chat_list_speed_up_pop_up_caption%"),
                         .body = language_interface_get_string("%chat_list_speed_up_pop_up_body%"),
                         .choices = shell::no_yes_choices([skip] { skip(0); })});
}

void speed_up_unlock_list_complete(int price) {
  if (!pay_for_skip(price)) return;
  plot_blocker_force_list_complete();
  core::log("FORCE UNLOCK LIST COMPLETE");
}

void speed_up_unlock_stars_collecting(int price) {
  if (!pay_for_skip(price)) return;
  // The gate's record is left for `run_stars_gate` to clear when it next runs.
  plot_blocker_collected_stars_set(gates().collected_stars_goal);
  core::log("FORCE UNLOCK STARS COMPLETE");
}

}  // namespace story
