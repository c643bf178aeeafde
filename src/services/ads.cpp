/*
 * Shows rewarded videos and pays for each at most once. ads_show_video notes the reward, puts the
 * consent page first on iOS if it is unanswered, and starts the video. The network's events then
 * reach o_ads_controller, which holds the control lock while the video is on the screen and pays
 * through the ports when it ends. All of this shares one Ads state, where the noted reward waits
 * until a finished or closed event takes it out. While no video is loaded, the controller checks
 * for one every 15 seconds.
 */
#include "services/ads.h"

#include "core/debug.h"
#include "core/timers.h"
#include "platform/config.h"
#include "platform/device.h"
#include "runtime/diagnostics.h"
#include "services/ad_consent.h"
#include "services/analytics.h"
#include "services/ports.h"
#include "shell/pop_up.h"

namespace services {
namespace {

using namespace runtime;
using platform::System;
using platform::VideoAdEvent;

constexpr std::string_view kTag = "ADS";
constexpr double kPollSeconds = 15;

struct Ads {
  // Why the last video was asked for, until it is paid.
  AdsType last_ads_type = AdsType::none;
  bool is_ads_loaded = false;
  bool is_ads_control_lock = false;
  shell::PopUpRef ads_loading_pop_up;
};

Ads& ads() { return state<Ads>(); }

// A consent given in this run reaches the ad network at the next start.
void ads_init() {
  if (platform::device().system == System::android) platform::rewarded_video().initialize();
  if (platform::device().system != System::ios) return;
  const bool is_personalized = is_ads_personalization();
  platform::rewarded_video().initialize({.application_key = platform::config().ads_ios_application_key,
                                         .partner_network = platform::config().ads_partner_network,
                                         .is_personalized = is_personalized});
  core::log(kTag, "GDPR Personalization", is_personalized);
}

void pay(AdsType type) {
  switch (type) {
    case AdsType::life: return ports().shop_live_reward();
    case AdsType::wheel_spin: ports().spin_reward_wheel(); return analytics_custom_event("ads_reward");
    case AdsType::map_coin:
      core::timers().camera_ads_cooldown.set(core::kAdCooldownSeconds);
      ports().game_reward_n_coins(1);
      return analytics_custom_event("ads_camera");
    case AdsType::none: return core::log(kTag, "Непонятно, откуда была вызвана реклама", static_cast<int>(type));
  }
}

void set_on_screen(bool is_on_screen) {
  ads().is_ads_control_lock = is_on_screen;
  shell::ui_close_pop_up(ads().ads_loading_pop_up);
}

// Whichever of "finished" and "closed" comes first pays, but only for a video that was on the screen.
void end_video() {
  if (platform::device().system == System::ios) core::log(kTag, "finished");
  // Taking the type out leaves none behind, so when "closed" follows "finished", the second event
  // pays nothing and only logs. The lock has to be read before set_on_screen clears it; the other
  // way round no video would be paid.
  const AdsType type = std::exchange(ads().last_ads_type, AdsType::none);
  pay(ads().is_ads_control_lock ? type : AdsType::none);
  set_on_screen(false);
}

}  // namespace

bool is_ads_loaded() { return ads().is_ads_loaded; }

void ads_set_loaded(bool is_loaded) { ads().is_ads_loaded = is_loaded; }

bool is_ads_control_lock() { return ads().is_ads_control_lock; }

void ads_show_video(AdsType type) {
  // Noted before any return, because the consent page's callback reads it again on closing: if
  // life and then wheel_spin are asked for while the page is open, the video pays for wheel_spin.
  ads().last_ads_type = type;
  if (!platform::device().is_phone()) return;
  if (platform::device().system == System::ios && !is_ads_consent_answered()) {
    if (!exists<o_ui_gdpr>()) create<o_ui_gdpr>(o_ui_gdpr::kDepth, [] { ads_show_video(ads().last_ads_type); });
    return;
  }
  shell::ui_close_pop_up(ads().ads_loading_pop_up);
  ads().ads_loading_pop_up = shell::ui_pop_up_loading();
  platform::rewarded_video().show();
}

void o_ads_controller::on_create() { ads_init(); }

void o_ads_controller::on_step() {
  if (is_ads_loaded()) {
    poll_alarm_.cancel();
  } else if (!poll_alarm_.is_running()) {
    // Armed only when idle, so that the steps in between do not start the 15 seconds anew.
    poll_alarm_.arm_seconds(kPollSeconds);
  }
}

void o_ads_controller::poll() {
  ads_set_loaded(platform::rewarded_video().is_loaded());
  core::log(kTag, "ADS LOADED (second phase)", is_ads_loaded());
}

void o_ads_controller::on_event(const VideoAdEvent& event) {
  switch (event) {
    case VideoAdEvent::initialized: return debug_output("Ad network initialized!");
    case VideoAdEvent::loaded: ads_set_loaded(true); return core::log(kTag, "callback loaded");
    case VideoAdEvent::shown:
    case VideoAdEvent::show_failed:
      core::log(kTag, event == VideoAdEvent::shown ? "shown" : "failed");
      // Cleared for both outcomes, which lets on_step start polling for the next video; a loaded
      // event may come first and end the polling.
      ads_set_loaded(false);
      return set_on_screen(event == VideoAdEvent::shown);
    case VideoAdEvent::finished:
    case VideoAdEvent::closed: return end_video();
    case VideoAdEvent::clicked: return;
  }
}

}  // namespace services
