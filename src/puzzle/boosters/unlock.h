#pragma once

#include "puzzle/level/level.h"

namespace puzzle {

class o_booster_bar;

// At a level's first rest and after each turn: when a booster's moment has come, unlocks it, gives the player a few
// and announces it with a pop-up.
void dots_booster_unlock_controller(LevelId level, int turns_made, o_booster_bar& bar);

}  // namespace puzzle
