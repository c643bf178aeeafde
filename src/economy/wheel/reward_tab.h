#pragma once

#include "economy/wheel/running_light.h"
#include "runtime/object.h"
#include "runtime/tween.h"

namespace economy {

// The reward tab: a wheel of prizes that may be spun once a day, for a video unless the player has ever paid.
class o_menu_reward : public runtime::Object {
 public:
  // Draws the prize and sets the light running.
  void spin();

 private:
  enum class wheel_state {
    decide,
    ready,
    no_video,
    zooming,  // into the hub, where the video then seems to play
    video,
    spinning,
    prize,
    cooldown,
    offline,
  };

  // The first jump of the spin button comes early.
  static constexpr int kFirstCount = 100;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;

  static wheel_state idle_state();
  void step_state();
  void step_ready();
  void step_zooming();
  void step_video();
  void pay();
  void end_prize();
  void reset_zoom();
  double shown_zoom() const;
  void draw_hub() const;

  wheel_state current_state_ = wheel_state::decide;
  SectorWeights weights_{};
  RunningLight light_;
  int reward_ = 0;
  bool is_was_rewarded_ = false;
  int counter_ = kFirstCount;

  // From 0, the whole screen, to 1, the hub alone.
  double zoom_progress_ = 0;
  double jump_ = 1;
  double fade_ = 1;
  runtime::Tween zoom_tween_;
  runtime::Tween jump_timeline_;
};

// A video for the wheel has been watched. Nothing happens when the player has left the tab.
void spin_reward_wheel();

}  // namespace economy
