#pragma once

#include "drive/bot/moves.h"

namespace drive {

// What a move does for the goals, as far as a player can foresee it: its hits, the fall, the blasts that follow and
// the square that it leaves. A dot of a colour that is asked for is worth 1.
double worth_of(const Move& move, const Sight& sight);

}  // namespace drive
