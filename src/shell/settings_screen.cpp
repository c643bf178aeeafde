/*
 * Runs the settings menu as a list of equally high rows, with a column of debug buttons beside it.
 * A row is either a switch, which steps through its labels and stores its value under a key, or an
 * entry with one label and no key, which just runs an action. on_create builds both lists, on_step
 * passes input to them, and the draw events show the rows, the support address and the version.
 * Input and drawing both get their boxes from row_box, so they agree on where a row is.
 */
#include "shell/settings_screen.h"

#include <fmt/core.h>

#include <utility>

#include "core/debug.h"
#include "core/display.h"
#include "core/fonts.h"
#include "core/offers.h"
#include "core/palette.h"
#include "core/sounds.h"
#include "core/timers.h"
#include "core/value_files.h"
#include "core/vibration.h"
#include "core/wallet.h"
#include "localisation/interface_text.h"
#include "localisation/language.h"
#include "platform/config.h"
#include "platform/device.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/text.h"
#include "runtime/view.h"
#include "shell/credits.h"
#include "shell/menu.h"
#include "shell/ports.h"
#include "shell/settings.h"
#include "shell/slide.h"
#include "shell/strips.h"
#include "shell/widgets.h"

namespace shell {
using namespace runtime;

namespace {

constexpr double kRowHeight = 96;
constexpr int kHighlightFrames = 8;
constexpr Paint kHighlight{core::color_gray, 0.15};
constexpr double kSupportLift = 36;
constexpr double kSupportScale = 0.8;
constexpr Vec2 kVersionPosition{10, 10};
constexpr double kVersionAlpha = 0.5;
// Small enough to stay clear of the title.
constexpr double kVersionScale = 0.7;
constexpr double kDebugButtonGap = 10;

// Rows follow each other without a gap: index 2 starts 192 below index 0.
Rect row_box(std::size_t index) {
  return {0, menu_top_height() + strips_shift() + static_cast<double>(index) * kRowHeight, view_size().x, kRowHeight};
}

std::vector<std::string> off_and_on(const std::string& name) {
  // The order matters, because the stored value is the index of the label: 0 is off and 1 is on.
  // The keys stay unexpanded here and are looked up at drawing.
  return {name + " %menu_settings_off%", name + " %menu_settings_on%"};
}

// "https://example.com/" reads "example.com".
std::string address_as_label(std::string_view url) {
  constexpr std::string_view kSchemeEnd = "://";
  if (const auto at = url.find(kSchemeEnd); at != std::string_view::npos) url.remove_prefix(at + kSchemeEnd.size());
  if (url.ends_with('/')) url.remove_suffix(1);
  return std::string(url);
}

void reset_boosters() {
  for (const core::BoosterType type : core::kBoosterTypes) {
    core::player_booster_set_unlocked(type, false);
    // Passes the current count negated, so a player who holds 3 gets a change of -3.
    core::player_booster_change(type, -core::wallet().boosters(type));
  }
}

void reset_ad_timers() {
  core::timers().live_ads_cooldown.reset();
  core::timers().reward_cooldown.reset();
  core::timers().promo_shop.reset();
  core::promo_shop_enabled_set(std::nullopt);
}

}  // namespace

// The order of these calls is the order of the rows on the screen, since a row's place comes from
// its index in rows_.
void o_menu_settings::on_create() {
  using localisation::language_captions;
  add_switch("sound", off_and_on("%menu_settings_sound%"), 1, core::settings_apply_sound);
  add_switch("vibration", off_and_on("%menu_settings_vibration%"), 1, core::settings_apply_vibration);
  add_switch("language", {language_captions.begin(), language_captions.end()}, 0,
             localisation::settings_apply_language);
  add_entry("%menu_settings_restart%", [] { settings_offer_restart(); });
  add_entry("%menu_settings_photograph_page%",
            [] { platform::opener().open_page(platform::config().photographer_page_url); });
  add_entry(address_as_label(platform::config().maker_site_url),
            [] { platform::opener().open_page(platform::config().maker_site_url); });
  add_entry("%menu_settings_credits%", [] { create<o_ui_credits>(o_ui_credits::kDepth, CreditsOccasion::settings); });
  create_debug_buttons();
}

// Loads the stored value, or the default, and applies it right away, so opening the menu also puts
// each setting into effect.
void o_menu_settings::add_switch(std::string_view key, std::vector<std::string> labels, int default_value,
                                 void (*apply)(int)) {
  const int saved = core::settings_load_value(key, default_value);
  apply(saved);
  // on_draw uses the value as an index into the labels, so one outside them, such as 9 with five
  // labels, becomes 0 in the row. std::cmp_less compares the signed value with the unsigned size
  // correctly.
  const bool is_in_range = saved >= 0 && std::cmp_less(saved, labels.size());
  rows_.push_back({std::move(labels), apply, key, is_in_range ? saved : 0});
}

void o_menu_settings::add_entry(std::string label, void (*action)()) {
  // Without a key, tap neither advances nor saves the value, which stays at 0, the only label. The
  // lambda drops that value to fit the signature that switches use.
  rows_.push_back({{std::move(label)}, [action](int /*value*/) { action(); }});
}

// Stacks the buttons downwards, each starting 10 below the one before. They are created even when
// debug mode is off and are merely invisible then, so that on_step can show them later.
void o_menu_settings::create_debug_buttons() {
  double y = menu_top_height();
  const auto add = [&](const char* label, void (*action)()) {
    o_button& button = ui_button_create({0, y}, label);
    button.visible = core::debug_is_debug_mode();
    debug_buttons_.push_back({button, action});
    y += button.size().y + kDebugButtonGap;
  };
  add("Disable Debug", [] { core::debug_set_debug_mode(false); });
  add("Tutorial reset", [] { core::file_delete(core::kTutorialFile); });
  add("Booster reset", reset_boosters);
  add("ADS timers reset", reset_ad_timers);
  // Sets the last button further apart, 30 below its neighbour instead of 10.
  y += 2 * kDebugButtonGap;
  add("Cloud clean", [] { ports().delete_all_cloud_snapshots(); });
}

void o_menu_settings::on_destroy() {
  // The buttons are objects of their own, so the menu has to destroy them along with itself.
  for (const DebugButton& debug : debug_buttons_) debug.button.destroy();
}

void o_menu_settings::on_step() {
  // A pop-up or a running transition blocks the rows and the debug buttons alike, so a tap meant
  // for the pop-up does not also change a setting.
  if (!is_pop_up_showed() && !is_ui_transition_in_progress()) {
    step_rows();
    for (const DebugButton& debug : debug_buttons_) {
      if (debug.button->is_clicked) debug.action();
    }
  }
  // Runs even while input is blocked, and after the actions, so that "Disable Debug" hides the
  // buttons in the same step.
  for (const DebugButton& debug : debug_buttons_) debug.button->visible = core::debug_is_debug_mode();
}

// Handles at most one row per step, the one under the pointer. Holding marks it and arms the
// highlight anew in each step; releasing taps it, whichever row was marked before.
void o_menu_settings::step_rows() {
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    if (!row_box(index).contains(pointer().position)) continue;
    if (pointer().is_held) {
      selected_menu_element_ = index;
      highlight_.arm(kHighlightFrames);
    }
    if (pointer().is_released) tap(rows_[index]);
    return;
  }
}

void o_menu_settings::tap(Row& row) {
  if (!row.key.empty()) {
    // The remainder leads from the last label back to the first: with two labels, 1 becomes (1 +
    // 1) % 2 = 0. The row keeps what the save call returns, and that value is then applied.
    row.value = core::settings_save_value(row.key, (row.value + 1) % static_cast<int>(row.labels.size()));
  }
  row.apply(row.value);
  core::vibration_tap();
}

void o_menu_settings::on_draw() {
  draw_rect(view_rect(), core::color_chat_bg.current());
  for (std::size_t index = 0; const Row& row : rows_) {
    const Rect box = row_box(index);
    if (selected_menu_element_ == index) draw_rect(box, kHighlight);
    draw_rect({box.x, box.bottom() - 1, box.w, 1}, core::color_light_gray);
    // Looked up in every draw rather than once in on_create, so the rows follow a change of
    // language without being rebuilt.
    draw_text(localisation::language_interface_get_string(row.labels[static_cast<std::size_t>(row.value)]),
              box.centre(), {.font = core::f_chat, .color = core::color_black, .anchor = Anchor::centre});
    ++index;
  }
  draw_text(settings_get_support_email(), {view_size().x / 2, view_size().y - menu_bottom_height() - kSupportLift},
            {.font = core::f_chat, .color = core::color_gray, .anchor = Anchor::centre, .scale = kSupportScale});
}

void o_menu_settings::on_draw_gui() {
  // The version text is left out for as long as the credits exist.
  if (exists<o_ui_credits>()) return;
  // Below the safe inset, clear of a notch and the rounded corners of the display.
  draw_text(version_lines("Runtime native"), kVersionPosition + Vec2(0, core::screen_shift_top()),
            {.font = core::f_mono, .color = kWhite, .alpha = kVersionAlpha, .scale = kVersionScale});
}

}  // namespace shell
