#pragma once

#include <string>

#include "runtime/object.h"

// Two strips that slide out from under the top bar to say why the story is not moving on.
namespace shell {

struct StoryStatus;

// Names what the story waits for: time, stars, data, a contact or a call.
class o_ui_collect_to_continue : public runtime::Object {
 public:
  static constexpr int kDepth = -3;

  void restart();
  double y() const;

 private:
  // How long a gate's notice stays. A wait or a number to call stays for as long as it lasts.
  static constexpr int kNoticeFrames = 300;

  void on_step() override;
  void on_draw() override;
  bool is_story_blocked(const StoryStatus& story) const;
  std::string text(const StoryStatus& story) const;

  double move_progress_ = 0;
  int hide_timer_ = kNoticeFrames;
  // Kept while the strip slides up after the call.
  std::string temp_call_number_;
};

// Hangs under the other strip while the device is offline.
class o_ui_no_internet : public runtime::Object {
 public:
  static constexpr int kDepth = -2;

  double y() const;
  void paint() const;

 private:
  void on_step() override;
  void on_draw() override;

  double move_progress_ = 0;
  int show_delay_ = 0;
};

// Hides the story's strip at once; it slides down again if something still blocks the story.
void ui_info_banner_show();
// Paints the offline strip, for screens and snapshots that cover the live one. The top bar goes over it.
void ui_draw_no_internet_banner();

// How far the strips reach below the top bar: screens move their content down by this much.
double strips_shift();

}  // namespace shell
