#pragma once

#include <vector>

#include "puzzle/level/level.h"

namespace puzzle {

// The targets of a running level, the progress towards them, and its turn budget.
class Goals {
 public:
  explicit Goals(const Level& level);

  // The goals with a target, in the order of display.
  const std::vector<goal_key>& list() const { return list_; }
  int target(goal_key goal) const { return targets_[goal]; }
  int progress(goal_key goal) const { return progress_[goal]; }
  bool is_done(goal_key goal) const { return progress(goal) >= target(goal); }
  bool are_all_done() const;
  // One unit, never past the target; the last one chimes.
  void add_progress(goal_key goal);

  int current_turn() const { return turns_made_; }
  int max_turns() const { return max_turns_; }
  int remain_turns() const { return max_turns_ - turns_made_; }
  // Never past the budget.
  void count_turn();
  void add_turns(int turns) { max_turns_ += turns; }

 private:
  PerGoal<int> targets_;
  PerGoal<int> progress_;
  std::vector<goal_key> list_;
  int max_turns_;
  int turns_made_ = 0;
};

}  // namespace puzzle
