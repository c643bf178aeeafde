/*
 * Sorts opened links into two destinations. on_event only logs and queues a link, and on_step
 * empties the queue once the game is ready. A promo link opens its shop and arms an alarm whose
 * end starts the one-day countdown; a phone link leads to the calls tab, unless a mini-game is
 * running.
 */
#include "services/deep_links.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_phase.h"
#include "core/offers.h"
#include "core/timers.h"
#include "platform/config.h"
#include "services/game_ready.h"
#include "services/ports.h"
#include "services/store_answers.h"
#include "shell/menu.h"

namespace services {
namespace {

constexpr std::string_view kPromoLink = "quendrel://promo_";
constexpr std::string_view kPhoneLink = "quendrel://phone";
constexpr int kPromoShopCount = 2;
constexpr int kPromoDelayFrames = 300;

// The shop number is the code's place in the configuration plus one, so the second code gives 2.
// An empty code is skipped because the bare prefix would match every promo link.
std::optional<int> promo_shop_of(const std::string& url) {
  const auto& codes = platform::config().promo_codes;
  for (int i = 0; i < std::min(kPromoShopCount, static_cast<int>(codes.size())); ++i) {
    if (!codes[i].empty() && url.find(std::string(kPromoLink) + codes[i]) != std::string::npos) return i + 1;
  }
  return std::nullopt;
}

// Cuts right after the prefix, so neither the code nor anything behind it reaches the log.
std::string without_promo_code(const std::string& url) {
  const auto at = url.find(kPromoLink);
  return at == std::string::npos ? url : url.substr(0, at + kPromoLink.size()).append(kMaskedSecret);
}

}  // namespace

void o_deeplink_controller::on_event(const platform::DeepLinkOpened& link) {
  core::log("Deeplink", without_promo_code(link.url));
  held_links_.push_back(link.url);
}

void o_deeplink_controller::on_step() {
  if (held_links_.empty() || !is_game_ready()) return;
  for (const std::string& url : std::exchange(held_links_, {})) {
    if (const auto shop = promo_shop_of(url)) {
      open_promo_shop(*shop);
    } else if (url.find(kPhoneLink) != std::string::npos && !core::is_in_mini_game()) {
      shell::menu_go_to(shell::Menu::calls);
    }
  }
}

void o_deeplink_controller::open_promo_shop(int shop) {
  ports().open_promo_shop(shop);
  core::promo_shop_enabled_set(shop);
  // Stays true until the alarm calls start_promo_deadline, 300 frames later.
  core::offers().is_promo_link_counting = true;
  promo_alarm_.arm(kPromoDelayFrames);
}

void o_deeplink_controller::start_promo_deadline() {
  core::offers().is_promo_link_counting = false;
  core::timers().promo_shop.set(core::kDayLimitSeconds);
}

}  // namespace services
