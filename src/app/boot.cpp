#include "app/boot.h"

#include "app/connect_calls.h"
#include "app/connect_economy.h"
#include "app/connect_services.h"
#include "app/connect_story.h"
#include "app/hand_over.h"
#include "app/intro/intro.h"
#include "core/display.h"
#include "core/game_phase.h"
#include "core/sounds.h"
#include "core/value_files.h"
#include "core/vibration.h"
#include "localisation/language.h"
#include "platform/device.h"
#include "runtime/world.h"
#include "shell/save_notices.h"
#include "story/plot_database.h"
#include "tools/level_editor/level_editor.h"

namespace app {

using namespace runtime;

namespace {

// Each floor's ports and screens; one connect_<floor>.cpp each.
void connect_floors() {
  connect_story();
  connect_services();
  connect_calls();
  connect_economy();
}

void adopt_device_language() {
  const std::string_view code = localisation::language_set_by_language_code(platform::device().language);
  core::settings_save_value("language", localisation::language_get_index());
  // A saved answer keeps the ad-consent screen from ever being offered.
  if (code == "ru") core::settings_save_value("is_gdpr_allowed", false);
}

void apply_settings() {
  // Settings that were lost (missing, or damaged and set aside) know no language: the device's serves, as on a first
  // launch, so that the player is told of the loss in their own language.
  if (core::is_first_launch() || !core::value_file_exists(core::kSettingsFile)) {
    adopt_device_language();
  } else {
    localisation::settings_apply_language(core::settings_load_value("language", 0));
  }
  core::settings_apply_sound(core::settings_load_value("sound", 1));
  core::settings_apply_vibration(core::settings_load_value("vibration", 1));
}

}  // namespace

void boot_game() {
  // Read first, so that a damaged story stops the game at once, names its file and leaves the saves alone.
  story::plot_database();
  // The main save first, as the first-launch test reads it, so that the story's progress heads the notice.
  core::first_launch_init();
  // One notice, over the disclaimer, then lists every file that could not be read.
  core::value_files_read_all();
  core::adaptive_view_init();
  connect_floors();
  apply_settings();
  // Steps before the intro, so that the notice of a file the start could not read is up before the intro takes a
  // press, and so shows over the disclaimer.
  create<shell::o_ui_save_notices>(shell::o_ui_save_notices::kDepth);
  create<o_intro_controller>(o_intro_controller::kDepth);
  create_early_controllers();
}

void boot_editor() { tools::dots_level_editor_start(); }

}  // namespace app
