#pragma once

#include "drive/check/faults.h"

namespace drive {

// Every level and variant that the game can start: the file reads, and the level can be played.
void check_level_files(Faults& faults);

}  // namespace drive
