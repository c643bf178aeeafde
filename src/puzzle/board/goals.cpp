/*
 * Copies a level's targets and turn budget, lists the goals with a target above 0, and counts
 * progress and turns up to those limits.
 */
#include "puzzle/board/goals.h"

#include <algorithm>

#include "core/sounds.h"

namespace puzzle {

Goals::Goals(const Level& level) : targets_(goals_in_play(level)), max_turns_(level.conditions.max_turns) {
  for (const goal_key goal : kGoalKeys) {
    if (target(goal) > 0) list_.push_back(goal);
  }
}

bool Goals::are_all_done() const {
  // With no listed goals this is true from the start.
  return std::ranges::all_of(list_, [this](goal_key goal) { return is_done(goal); });
}

void Goals::add_progress(goal_key goal) {
  if (is_done(goal)) return;
  ++progress_[goal];
  if (is_done(goal)) core::sound_arr_play(core::Sfx::goal_done);
}

void Goals::count_turn() { turns_made_ = std::min(turns_made_ + 1, max_turns_); }

}  // namespace puzzle
