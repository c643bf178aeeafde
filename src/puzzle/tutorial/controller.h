#pragma once

#include <optional>
#include <string>

#include "puzzle/tutorial/director.h"
#include "puzzle/tutorial/progress.h"
#include "puzzle/tutorial/running_lesson.h"

namespace puzzle {

class o_dots_core;

// Teaches the puzzle inside the levels that introduce a rule or a piece, one lesson at a time. It lives from the
// level's first rest to its end, and saves only then.
class o_dots_tutorial_controller : public BoardObject {
 public:
  static constexpr int kDepth = -25;

  explicit o_dots_tutorial_controller(o_dots_core& level);

  const std::optional<RunningLesson>& running() const { return running_; }

 private:
  void on_create() override;
  void on_destroy() override { progress_.save(); }
  void on_step() override;
  void on_draw() override;

  // In place of the running one. With no lesson, or one that the player has had, none runs afterwards.
  void start(std::optional<Lesson> lesson);
  void update_move_rule();

  const o_dots_core& level_;
  TutorialProgress progress_;
  TutorialDirector director_;
  PerLesson<std::string> texts_;
  std::optional<RunningLesson> running_;
};

}  // namespace puzzle
