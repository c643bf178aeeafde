#pragma once

#include <string_view>

#include "runtime/alarm.h"
#include "shell/ports.h"
#include "story/full_id.h"

namespace story {

// Where a new story begins.
inline constexpr std::string_view start_tab_name = "T_Michael";
inline constexpr FullId start_message_id{1, 1};

// Loads the story and its saved state, runs the message pump, and keeps testing whatever the story waits for.
// The level progress must be loaded before it is created.
class o_dialogue_controller : public runtime::Object {
 public:
  // Tests the gates in the next frame.
  void retest_soon() { retest_alarm_.arm(1); }
  runtime::Alarm& pump_gate() { return pump_gate_; }

 private:
  void on_create() override;
  void on_step() override;
  void on_pinch_end(const runtime::Pinch& pinch) override;

  void deliver_pending_chat();
  void retest();
  void free_photos();

  runtime::Alarm pump_gate_{*this};
  runtime::Alarm delivery_alarm_{*this, [this] { deliver_pending_chat(); }};
  runtime::Alarm retest_alarm_{*this, [this] { retest(); }};
  runtime::Alarm photo_alarm_{*this, [this] { free_photos(); }};
  runtime::Alarm wait_alarm_{*this, &retest_wait};

  static void retest_wait();
};

// What the story is waiting for, as the shell's strips and tutorial ask it.
shell::StoryStatus story_status();

}  // namespace story
