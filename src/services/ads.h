#pragma once

#include "platform/rewarded_video.h"
#include "runtime/alarm.h"
#include "runtime/events.h"

// Rewarded videos. The desktop never shows one.
namespace services {

// What a video is watched for.
enum class AdsType { none, life, wheel_spin, map_coin };

// A video is ready; screens offer one only then.
bool is_ads_loaded();
// For the reward tab, which on the desktop needs no video.
void ads_set_loaded(bool is_loaded);
// A video is on the screen, and the menus keep still.
bool is_ads_control_lock();

// The reward comes later, through the ports. On iOS the first video waits for the consent screen.
void ads_show_video(AdsType type);

// Keeps a video ready and pays for the watched ones.
class o_ads_controller : public runtime::Object, public runtime::Listener<platform::VideoAdEvent> {
 public:
  static constexpr int kDepth = 0;

  void on_event(const platform::VideoAdEvent& event) override;

 private:
  void on_create() override;
  void on_step() override;
  static void poll();

  runtime::Alarm poll_alarm_{*this, poll};
};

}  // namespace services
