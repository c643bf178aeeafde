#pragma once

#include "runtime/action.h"
#include "runtime/surface.h"

namespace shell {

// Going back by dragging the screen away from its left edge. The open ChatView says what moves.
class o_transition_controller_swipe : public runtime::Object {
 public:
  static constexpr int kDepth = -100;

  bool is_transition_in_progress() const { return is_transition_in_progress_; }

 private:
  enum class Gesture { undecided, scrolling, swipe };

  void on_drag(const runtime::Drag& drag) override;
  void on_drag_end(const runtime::Drag& drag) override;
  void on_step() override;
  void on_draw_gui() override;
  void come_to_rest();

  Gesture gesture_ = Gesture::undecided;
  double transition_x_ = 0;
  double transition_x_smoothed_ = 0;
  double transition_x_target_ = 0;
  bool is_transition_in_progress_ = false;
  runtime::Surface front_;
  runtime::Surface behind_;
  runtime::Action end_action_;
};

}  // namespace shell
