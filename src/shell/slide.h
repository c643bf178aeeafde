#pragma once

#include "runtime/action.h"
#include "runtime/surface.h"
#include "runtime/tween.h"

namespace shell {

enum class SlideDirection {
  forward,  // the new screen comes in from the right
  back,     // the old screen leaves to the right
};

// Changes the screen behind two snapshots that slide across each other.
class o_transition_controller_universal : public runtime::Object {
 public:
  static constexpr int kDepth = -100;

  void request(const runtime::Ref<Object>& requester, SlideDirection direction, runtime::Action action);
  bool is_transition_in_progress() const;

 private:
  enum class State { idle, requested, action_done, captured, sliding };

  void on_after_draw() override;
  void on_draw_gui() override;
  void capture_and_run_action();
  void start_sliding();

  State state_ = State::idle;
  SlideDirection direction_ = SlideDirection::forward;
  runtime::Ref<Object> requester_;
  runtime::Action action_;
  runtime::Surface old_screen_;
  runtime::Surface new_screen_;
  runtime::Tween slide_;
  // The left edge of the screen in front.
  double position_ = 0;
  bool is_under_way_ = false;
};

// Asks for a slide. The action builds the new screen: at the end of this frame at the earliest, and not before
// every modal screen has gone. It is dropped when the requester is gone by then or a newer request replaces it.
// Without a controller nothing happens.
void ui_universal_transition(const runtime::Ref<runtime::Object>& requester, SlideDirection direction,
                             runtime::Action action);

// The same request as an action, for a button or a pop-up's choice.
runtime::Action slide_action(const runtime::Ref<runtime::Object>& requester, SlideDirection direction,
                             runtime::Action action);

// True during a slide or a swipe back. A slide that waits for a modal screen does not count yet, or that screen
// could never be answered.
bool is_ui_transition_in_progress();

// One screen over another, `front_x` from the left edge; the one behind lags and lies in shade.
void draw_sliding_screens(const runtime::Surface& behind, const runtime::Surface& front, double front_x);

}  // namespace shell
