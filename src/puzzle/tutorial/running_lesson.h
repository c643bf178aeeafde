#pragma once

#include <optional>

#include "puzzle/tutorial/demo.h"
#include "puzzle/tutorial/entries.h"

namespace puzzle {

// What a lesson needs to know of the level beyond its board.
struct PlayState {
  bool is_board_idle = false;
  bool is_booster_armed = false;
};

// One lesson from its start until its hint has faded out.
class RunningLesson {
 public:
  RunningLesson(Board& board, Lesson lesson);

  // Once a frame. True in the frame in which the lesson is finished.
  bool step(PlayState play);
  void draw(std::string_view text) const;

  Lesson lesson() const { return lesson_; }
  bool has_faded_out() const { return is_done_ && hint_alpha_ <= 0; }
  // Never on a board without a loop, where it would leave the player without a move.
  bool is_loop_required() const;
  const std::optional<TutorialDemo>& demo() const { return demo_; }

 private:
  void prepare();
  void step_demo(PlayState play);
  bool is_fulfilled(PlayState play) const;
  bool is_on_show() const { return is_ready_ && appear_delay_ == 0 && !is_done_; }

  Board& board_;
  Lesson lesson_;
  tutorial_entry entry_;
  std::optional<TutorialDemo> demo_;
  bool is_ready_ = false;
  bool is_done_ = false;
  // Both in frames.
  int appear_delay_;
  int live_timer_;
  double hint_alpha_ = 0;
};

}  // namespace puzzle
