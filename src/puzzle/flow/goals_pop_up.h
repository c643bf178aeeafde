#pragma once

#include "puzzle/board/goals.h"
#include "shell/pop_up_content.h"

namespace puzzle {

// What opens a level: its goals and its reward. "Back" has no action of its own.
shell::PopUp dots_goals_pop_up(const Goals& goals, int variant, runtime::Action start);

}  // namespace puzzle
