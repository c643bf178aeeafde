#pragma once

#include <string>
#include <vector>

#include "puzzle/level/level.h"

namespace puzzle {

// What makes a level that reads well unplayable: no goal or no turns, a goal that neither the board nor the
// refill can meet, fewer than two colours, a chain on a piece that cannot be chained, portals without one exit
// or that lead round in a ring, locks without the keys to open them. Empty for a sound level.
std::vector<std::string> level_faults(const Level& level);

}  // namespace puzzle
