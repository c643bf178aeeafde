#pragma once

#include "app/intro/justified_text.h"
#include "core/game_phase.h"
#include "runtime/alarm.h"
#include "runtime/audio.h"
#include "runtime/events.h"
#include "runtime/tween.h"
#include "runtime/video.h"
#include "shell/modal.h"

namespace app {

// The black screen over the start of the game. A first launch shows the disclaimer, on a phone the caption and
// the video, then the logo, and slides away from the running game. A later launch hands over at once.
class o_intro_controller : public runtime::Object,
                           public runtime::Listener<runtime::VideoFinished>,
                           public core::Intro,
                           public shell::Modal {
 public:
  static constexpr int kDepth = -15000;

  void on_event(const runtime::VideoFinished& event) override;

 private:
  enum class Stage { waiting, disclaimer, caption, video, logo };

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  void show_disclaimer();
  void step_disclaimer();
  void hand_over();
  void show_caption();
  void play_video();
  void show_logo();
  void step_towards_exit();

  void draw_caption() const;
  void draw_logo() const;

  Stage stage_ = Stage::waiting;
  // The player has asked to go on; the desktop does not wait for that.
  bool is_try_exit_ = false;
  bool is_exit_allow_ = false;
  bool is_exit_process_ = false;

  JustifiedText disclaimer_text_;
  runtime::Tween disclaimer_fade_;
  runtime::Voice music_id_{};

  double fade_ = 1;
  double zoom_ = 1;
  double slide_offset_ = 0;
  double caption_scale_ = 1;

  runtime::Alarm allow_exit_{*this, [this] { is_exit_allow_ = true; }};
  runtime::Alarm hand_over_{*this, [this] { hand_over(); }};
};

}  // namespace app
