/*
 * Restarts the story on request and supplies the support address and version text.
 * settings_offer_restart asks first, confirm_restart asks again, and settings_restart_game then
 * creates an o_restart, whose draw event runs start_over. That function deletes the save files,
 * resets the wallet and restarts the game.
 */
#include "shell/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "core/value_files.h"
#include "core/wallet.h"
#include "localisation/date_strings.h"
#include "localisation/interface_text.h"
#include "platform/build_info.h"
#include "platform/config.h"
#include "platform/device.h"
#include "runtime/world.h"
#include "shell/pop_up.h"
#include "shell/ports.h"

namespace shell {
using localisation::language_interface_get_string;

namespace {

// The second question. Its "No" carries an empty action, so nothing has been changed up to this
// point.
void confirm_restart() {
  const std::string warning =
      language_interface_get_string("%menu_settings_restart_pop_up_2_body%", settings_get_support_email());
  ui_show_pop_up({.header = language_interface_get_string("%menu_settings_restart_pop_up_2_caption%"),
                  .body = PopUpRows{pop_up_row(PopUpText{warning, TextSize::small})},
                  .choices = no_yes_choices(settings_restart_game)});
}

// What was earned in play or paid for stays; a wallet that has seen neither starts afresh.
void reset_wallet(bool has_played, bool has_paid) {
  const core::Wallet& wallet = core::wallet();
  // Lives above the maximum survive only if the player has played; having paid does not count
  // here. A lower number is raised to the maximum.
  core::player_set_value("player_lives", std::max(core::kMaxLives, has_played ? wallet.player_lives : 0));
  core::player_set_value("player_coins",
                         std::max(core::kStartingCoins, has_played || has_paid ? wallet.player_coins : 0));
  // Endless lives and unlocked boosters are dropped for everyone, paying players included.
  core::player_set_value("player_is_endless_lives", false);
  core::player_set_value("player_is_booster_unlocked", std::vector<bool>(core::kBoosterTypes.size(), false));
}

void start_over() {
  // Both answers are taken before any file is deleted, so that the deletion cannot alter them.
  const bool has_played = ports().number_of_unlocked_groups() > 0;
  const bool has_paid = ports().is_paying_player();
  for (const std::string_view file :
       {core::kMainSaveFile, core::kRelationshipLogFile, core::kTutorialFile, core::kSettingsFile, core::kStatisticFile,
        core::kSpecialFile, core::kNotificationFile, core::kLevelsNewLabelFile}) {
    core::file_delete(file);
  }
  // Has to follow the loop, which deletes this very file and would take the mark with it.
  if (has_paid) core::file_set_value(core::kStatisticFile, "in_app_is_paying_player", true);
  reset_wallet(has_played, has_paid);
  ports().cancel_notifications();
  // The next start is a first launch, which would fetch the old progress back from the cloud.
  ports().delete_last_cloud_snapshot();
  runtime::game_restart();
}

// Acts as the very last thing of its frame, so that nothing of the old game can write a deleted file again.
class o_restart : public runtime::Object {
  void on_draw_gui() override { start_over(); }
};

}  // namespace

std::string settings_get_support_email() {
  const platform::Config& config = platform::config();
  return platform::device().system == platform::System::ios ? config.support_email_ios : config.support_email;
}

std::string version_lines(std::string_view runtime_name) {
  // A build date that cannot be parsed yields a default Datetime instead of an error.
  const runtime::Datetime built = runtime::Datetime::parse(platform::build_date()).value_or(runtime::Datetime{});
  // Argument 0 is used twice, so the runtime's line carries the version number of the game.
  return fmt::format("Quendrel v{0}\n{1}\n{2} v{0}", platform::game_version(),
                     localisation::date_string_dd_mm_yy_hh_mm(built), runtime_name);
}

void settings_offer_restart(double delay) {
  ui_show_pop_up({.header = language_interface_get_string("%menu_settings_restart%"),
                  .body = language_interface_get_string("%menu_settings_restart_pop_up_body%"),
                  .choices = no_yes_choices(confirm_restart),
                  .delay = delay});
}

// Returns before anything is deleted. The lowest possible depth is what puts this object's drawing
// at the end of the frame.
void settings_restart_game() { runtime::create<o_restart>(std::numeric_limits<int>::min()); }

}  // namespace shell
