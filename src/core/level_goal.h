#pragma once

#include "runtime/maths.h"

// What the story asks of the newest level group before it goes on.
namespace core {

// Of the 18 in a group.
inline constexpr int kStarsToCompleteGroup = 16;

// From 0 to 100.
constexpr int group_goal_percent(int stars) {
  return stars >= kStarsToCompleteGroup ? 100 : runtime::round_to_int(100.0 * stars / kStarsToCompleteGroup);
}

}  // namespace core
