/*
 * Writes level results and money purchases to the log, shows a level-up as a pop-up in debug mode,
 * and picks a pair of analytics keys from the configuration. Coin purchases and custom events are
 * accepted and dropped, so reporting them has no effect. The functions keep no state of their own
 * and need no order of calls.
 */
#include "services/analytics.h"

#include "core/debug.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "puzzle/flow/ports.h"
#include "services/store_answers.h"
#include "shell/banners.h"

namespace services {
namespace {

constexpr std::string_view kTag = "ANALYTICS";

// Empty on the desktop, which has none.
std::string release_project() {
  if (!platform::device().is_phone()) return "";
  return platform::device().system == platform::System::ios ? "ios" : "android";
}

}  // namespace

AnalyticsKeys analytics_init(bool is_debug_project) {
  if (is_debug_project) platform::dialogs().show_message("Attention! Analytics debug keys are used!");
  const auto& projects = platform::config().analytics_keys;
  const auto found = projects.find(is_debug_project ? "debug" : release_project());
  // A project with no entry in the configuration yields two empty keys rather than an error.
  return found == projects.end() ? AnalyticsKeys{} : AnalyticsKeys{found->second.first, found->second.second};
}

void analytics_progression_event(const puzzle::LevelEndReport& report) {
  const auto& goals = report.goal_values;
  // The goals are read by index, so goal_values must hold at least four entries.
  core::log(kTag, report.level, report.seconds, report.shuffle_uses, report.shot_uses, report.color_hit_uses,
            report.turns_made, report.extra_turns, report.is_won, report.coins_spent, report.coins, goals[0], goals[1],
            goals[2], goals[3], report.play_hours, report.hours_since_first_launch);
}

void analytics_product_purchase(std::string_view /*item*/, std::string_view /*group*/, int /*amount*/, int /*price*/,
                                std::string_view /*currency*/) {}

void analytics_in_app_purchase(std::string_view order_id, double price, std::string_view product_id,
                               std::string_view currency) {
  const bool is_purchase_token = platform::device().system == platform::System::ios;
  // On iOS the id counts as a purchase token and is masked; other systems log it as it is.
  core::log(kTag, is_purchase_token ? kMaskedSecret : order_id, price, product_id, currency);
}

void analytics_next_level(int level_number) {
  if (!core::debug_is_debug_mode()) return;
  shell::ui_show_reward_string("Analytics: Level up " + std::to_string(level_number), shell::RewardKind::other);
}

void analytics_custom_event(std::string_view /*name*/) {}

}  // namespace services
